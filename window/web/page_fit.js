// SPDX-License-Identifier: MIT
// In a frame smaller than the window's layout (a learning platform shows the page in a frame of its own size), the
// whole layout is scaled down to fit, keeping its proportions, so that the pupil sees the whole task without scroll
// bars. At the layout's size or larger, and in a window of its own, nothing changes.
(function () {
  'use strict';
  if (window.parent === window) return;
  // The layout's extent: every control as drawn, never shrinking, so that a label that appears later does not make
  // the page jump back and forth.
  let width = 0;
  let height = 0;

  function fit() {
    const client = document.querySelector('.client-area');
    const bar = document.querySelector('.menu-bar');
    if (!client || !bar) return;
    // As far from the right and bottom edges as the grid is from the left one.
    const margin = Module.drillPage.layout.controls[5].left;
    for (const control of client.querySelectorAll('.label, .grid, .memo, .faults')) {
      if (control.closest('[hidden]')) continue;
      width = Math.max(width, control.offsetLeft + control.offsetWidth + margin);
      height = Math.max(height, bar.offsetHeight + control.offsetTop + control.offsetHeight + margin);
    }
    const scale = Math.min(1, window.innerWidth / width, window.innerHeight / height);
    // The page scaled fills the frame, as it fills a window.
    const body = document.body.style;
    body.width = scale < 1 ? window.innerWidth / scale + 'px' : '';
    body.height = scale < 1 ? window.innerHeight / scale + 'px' : '';
    body.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    body.transformOrigin = scale < 1 ? '0 0' : '';
  }

  // Once the page is laid out, and again whenever the frame or what the page shows changes. The module that carries
  // this script is added once the exercise file is fetched, which may be after the page's load event.
  function start() {
    requestAnimationFrame(() => {
      fit();
      window.addEventListener('resize', fit);
      new MutationObserver(() => requestAnimationFrame(fit)).observe(document.body, { childList: true, subtree: true });
    });
  }
  if (document.readyState === 'complete') start();
  else window.addEventListener('load', start);
})();
