// SPDX-License-Identifier: MIT
// The page: draws the window from the layout the module hands over, and reports the student's events to the
// module. Where things are, their sizes, fonts, colours and texts all come from that layout.
Module.drillPage = (function () {
  'use strict';
  let layout = null;
  let controls = [];
  let grid = null;
  let gridView = null;
  let cells = [];
  let current = -1;
  let menuItem = null;
  let timer = 0;
  // Whether the page is up: started, and alone, its start told.
  let up = false;
  // Chromium tells a screen reader that the page has loaded as the load ends, when Orca begins to read the page from
  // the top unless the keyboard is in the grid by then; Firefox has Orca take up a grid that takes the keyboard once
  // the page has started.
  const focusAtBuild = !/\bFirefox\//.test(navigator.userAgent);
  const gridIndex = 5;
  const memoIndex = 6;
  const inFrame = window.parent !== window;
  // The line that says the learning platform is not being told the result, after the window's controls; only inside
  // a platform.
  const platformLineIndex = 7;
  // The labels the program writes (the statement, the verdict, the result, the platform's line): what each was last
  // given and whether it is shown. A hidden one stays in the page, empty, so that a screen reader keeps listening to
  // it.
  const labels = new Map([1, 2, 3, 4, platformLineIndex].map((index) => [index, { caption: '', shown: true }]));
  // The live regions, each with the labels it holds: the statement's three lines (which become the result's), read
  // together and in their order, the verdict, and the platform's line.
  const regions = [{ labels: [1, 2, 3] }, { labels: [4] }, { labels: [platformLineIndex] }];
  // Whether the user reads English rather than Russian outside the window.
  const english = !navigator.language.toLowerCase().startsWith('ru');

  const rgb = drillDrawing.rgb;
  const applyFont = drillDrawing.applyFont;
  const place = drillDrawing.place;
  const makeLabel = drillDrawing.makeLabel;

  // A live region, read out whole whenever its content changes. Its content is one box that holds its labels.
  function makeLiveRegion(region, description) {
    region.element = document.createElement('div');
    region.element.setAttribute('aria-live', 'polite');
    region.element.setAttribute('aria-atomic', 'true');
    if (description) region.element.setAttribute('aria-description', description);
    const box = document.createElement('div');
    box.className = 'label-box';
    region.element.appendChild(box);
    return region.element;
  }

  function makeGrid(control) {
    const drawn = drillDrawing.makeGrid(control);
    grid = drawn.grid;
    gridView = drawn.view;
    cells = drawn.cells;
    grid.tabIndex = 0;
    // Only the engine writes a cell: under the grid's edit context a cell is not editable text, which a screen
    // reader would follow as the student's typing rather than read.
    for (const cell of cells) cell.contentEditable = 'false';
    grid.addEventListener('keydown', onGridKey);
    grid.addEventListener('keyup', onGridKeyUp);
    grid.addEventListener('mousedown', onGridMouse);
    grid.addEventListener('wheel', onGridWheel, { passive: false });
    if ('EditContext' in window) takeComposition(grid);
    return grid;
  }

  // An input method composes in the grid through an edit context, which leaves the grid its focus and its role:
  // what the method commits is typed, character by character; what it shows while composing is not.
  function takeComposition(element) {
    const edit = new EditContext();
    element.editContext = edit;
    let composing = false;
    const forget = () => {
      edit.updateText(0, edit.text.length, '');
      edit.updateSelection(0, 0);
    };
    const typeText = (text) => {
      for (const character of text) Module._drill_grid_char(character.codePointAt(0));
    };
    edit.addEventListener('compositionstart', () => { composing = true; });
    edit.addEventListener('compositionend', (event) => {
      composing = false;
      forget();
      typeText(event.data);
    });
    // Text outside a composition is typed as a key would type it: one character, never a whole pasted text, and
    // never what a command key (Meta with a letter) lets the browser insert.
    edit.addEventListener('textupdate', (event) => {
      if (composing || commandKey) return;
      forget();
      if (Array.from(event.text).length === 1) typeText(event.text);
    });
  }

  function makeMemo(control) {
    const memo = document.createElement('div');
    memo.className = 'memo';
    place(memo, control);
    memo.setAttribute('role', 'textbox');
    memo.setAttribute('aria-readonly', 'true');
    memo.setAttribute('aria-multiline', 'true');
    memo.setAttribute('aria-label', control.accessibleName);
    memo.textContent = control.lines.join('\n');
    memo.hidden = true;
    return memo;
  }

  function makeMenu(caption, font) {
    const bar = document.createElement('div');
    bar.className = 'menu-bar';
    bar.setAttribute('role', 'toolbar');
    applyFont(bar, font);
    bar.style.color = '';
    menuItem = document.createElement('button');
    menuItem.id = 'N1';
    menuItem.type = 'button';
    menuItem.textContent = caption;
    menuItem.tabIndex = -1;
    menuItem.setAttribute('aria-controls', controls[memoIndex].id);
    menuItem.setAttribute('aria-expanded', 'false');
    // The keyboard stays with the grid: a click on the menu does not take the focus.
    menuItem.addEventListener('mousedown', (event) => event.preventDefault());
    // The keyboard goes back to the grid once the button's new state has been told on the button: told after the
    // focus has gone, Firefox has Orca say it out of place, after the grid.
    menuItem.addEventListener('click', () => {
      Module._drill_help_click();
      afterFrames(focusGrid);
    });
    menuItem.addEventListener('keydown', (event) => {
      if (event.key === 'Escape') focusGrid();
    });
    bar.appendChild(menuItem);
    return bar;
  }

  function build(data) {
    layout = data;
    document.title = data.caption;
    const client = document.createElement('div');
    client.className = 'client-area';
    client.style.backgroundColor = rgb(data.color);
    applyFont(client, data.font);
    (Module.drillPlatform.present ? [...data.controls, data.notPassed] : data.controls).forEach((control, index) => {
      const element = index === gridIndex ? makeGrid(control) : index === memoIndex ? makeMemo(control)
        : makeLabel(control);
      controls.push(element);
      const region = regions.find((r) => r.labels.includes(index));
      if (!region) {
        client.appendChild(element);
        return;
      }
      if (!region.element) client.appendChild(makeLiveRegion(region, control.description));
      // Several labels read as one text, which a screen reader is told as one: they are no objects of their own,
      // and a line break between them keeps the last word of a line from running into the first of the next.
      const box = region.element.firstChild;
      if (region.labels.length > 1) element.setAttribute('role', 'none');
      if (box.childElementCount) box.appendChild(document.createElement('br'));
      box.appendChild(element);
    });
    document.body.appendChild(makeMenu(data.menuCaption, data.font));
    document.body.appendChild(client);
    // A click anywhere else leaves the keyboard with the grid.
    document.addEventListener('mouseup', focusGrid);
    window.addEventListener('beforeunload', (event) => {
      if (leavingForDrop || !Module._drill_run_under_way()) return;
      event.preventDefault();
      event.returnValue = '';
    });
    // The grid learns its size once it is laid out, without the page reading a size before its first frame.
    new ResizeObserver(() => Module._drill_grid_resized(grid.clientWidth, grid.clientHeight)).observe(grid);
    if (!inFrame && focusAtBuild) focusGrid();
    whenLoaded(start);
    requestAnimationFrame(() => setTimeout(offerInstall));
  }

  // Two frames on: the browser has told a screen reader everything that came before.
  function afterFrames(then) {
    requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(then)));
  }

  // Once the page has loaded and the browser has nothing left to do: it tells a screen reader of the load only once
  // it has built the page's accessible tree, after the load event.
  function whenLoaded(then) {
    const settled = () => requestIdleCallback(() => afterFrames(then), { timeout: 1000 });
    if (document.readyState === 'complete') settled();
    else window.addEventListener('load', settled, { once: true });
  }

  // A screen reader takes up a page once the browser has told it that the page has loaded, and ignores its live
  // regions until then. Alone, the grid takes the keyboard; in Chromium as soon as it is built, before the load if it
  // can: a screen reader that finds the focus in the grid at the load stays there, in focus mode, where it would
  // otherwise begin to read the page from the top and keep the grid's keys for its own browsing. It takes that focus
  // in silence while the page loads: once loaded, the page tells the current cell as it tells a key's effect. The
  // statement is told after the cell, which would silence a region told before it.
  // Inside a platform's frame the keyboard stays with the platform's page, where the pupil's screen reader reads
  // that page, until the pupil brings it into the frame (Tab or a click); the grid and the statement are told then.
  function start() {
    started = true;
    if (inFrame) {
      up = true;
      if (frameHasKeyboard || document.hasFocus()) tellEntry();
      return;
    }
    focusGrid();
    afterFrames(() => {
      if (focusAtBuild && document.activeElement === grid && current >= 0) tellCurrentCell(true);
      afterFrames(() => {
        tellStatement();
        up = true;
      });
    });
  }

  // The keyboard may come into the frame before the page has started: it is told once the page starts.
  let started = false;
  let frameHasKeyboard = false;
  if (inFrame) {
    window.addEventListener('focus', () => {
      frameHasKeyboard = true;
      if (started) afterFrames(tellEntry);
    });
    window.addEventListener('blur', () => { frameHasKeyboard = false; });
    // Tab from the platform may leave the keyboard on the frame's page rather than on the grid (Firefox): a key
    // there goes to the grid.
    document.addEventListener('keydown', (event) => {
      if (event.target !== document.body || !grid) return;
      focusGrid();
      if (document.activeElement === grid) onGridKey(event);
    });
  }

  // Orca takes the focus that comes into a frame from the page around it in silence, and stays in browse mode: the
  // grid names no cell for a moment, so that its current cell comes to it again, from within the frame.
  function tellEntry() {
    focusGrid();
    if (document.activeElement !== grid || current < 0) {
      tellStatement();
      return;
    }
    grid.removeAttribute('aria-activedescendant');
    cells[current].removeAttribute('aria-selected');
    afterFrames(() => {
      cells[current].setAttribute('aria-selected', 'true');
      grid.setAttribute('aria-activedescendant', cells[current].id);
      afterFrames(tellStatement);
    });
  }

  function tellStatement() {
    for (const index of regions[0].labels) changeLabel(index, true);
    if (labels.get(platformLineIndex).caption) changeLabel(platformLineIndex, true);
  }

  function focusGrid() {
    if (!grid.hidden && grid.tabIndex >= 0 && document.activeElement !== grid) grid.focus({ preventScroll: true });
  }

  // Alt pressed and let go by itself leads to the menu, as in a window; the browser's own menu bar stays shut.
  let altAlone = false;
  // A character key pressed with a command modifier, until it is let go.
  let commandKey = false;
  function onGridKeyUp(event) {
    commandKey = false;
    if (event.key === 'Alt' && altAlone) {
      event.preventDefault();
      menuItem.focus();
    }
    altAlone = false;
  }

  function onGridKey(event) {
    altAlone = event.key === 'Alt' && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (event.isComposing || event.keyCode === 229) return;
    const key = event.key;
    if (key === 'Escape') {
      event.preventDefault();
      Module._drill_grid_escape();
      return;
    }
    // The keyboard stays with the grid.
    if (key === 'Tab') {
      event.preventDefault();
      return;
    }
    const altGr = event.getModifierState('AltGraph');
    if (key.length > 1 && !event.altKey && !event.metaKey &&
        Module.ccall('drill_grid_key', 'number', ['string', 'number'], [key, event.ctrlKey ? 1 : 0])) {
      event.preventDefault();
      return;
    }
    // Ctrl, Alt or Meta with a key is a command for the browser; AltGr, which some systems report as Ctrl+Alt,
    // types.
    const command = event.metaKey || (!altGr && event.ctrlKey !== event.altKey);
    const characters = Array.from(key);
    commandKey = command && characters.length === 1;
    if (command || characters.length !== 1) return;
    event.preventDefault();
    Module._drill_grid_char(characters[0].codePointAt(0));
  }

  function onGridMouse(event) {
    if (event.button !== 0) return;
    const bounds = grid.getBoundingClientRect();
    // The grid as drawn may be scaled down to fit a frame (page_fit.js).
    const scale = bounds.width / grid.offsetWidth || 1;
    Module._drill_grid_click(Math.floor((event.clientX - bounds.left) / scale - grid.clientLeft),
      Math.floor((event.clientY - bounds.top) / scale - grid.clientTop));
  }

  function onGridWheel(event) {
    event.preventDefault();
    // A notch is 120 away from the user; browsers report pixels (about 100 a notch) or lines, towards the user.
    const perUnit = event.deltaMode === WheelEvent.DOM_DELTA_PIXEL ? 1.2 : 40;
    Module._drill_grid_wheel(Math.round(-event.deltaY * perUnit));
  }

  // What the engine does in one event reaches the page together, once the event is handled: a cell cleared and
  // written again for the next task changes once or not at all, and the labels change after the cells, so that a
  // screen reader is told a few changes in order rather than a flood in which the statement drowns.
  const cellTexts = new Map();
  const changedLabels = new Map();
  let typedOnCurrent = false;
  let pending = false;

  function later() {
    if (pending) return;
    pending = true;
    queueMicrotask(update);
  }

  function update() {
    pending = false;
    const newGrid = cellTexts.size === cells.length;
    if (newGrid) {
      replaceView();
    } else {
      const keptCurrent = !cellTexts.has(current) || cells[current].textContent === cellTexts.get(current);
      cellTexts.forEach((text, index) => {
        if (cells[index].textContent !== text) writeCell(index, text);
      });
      if (typedOnCurrent) tellCurrentCell(keptCurrent);
    }
    cellTexts.clear();
    typedOnCurrent = false;
    const changed = new Map(changedLabels);
    changedLabels.clear();
    // A screen reader reads the current cell of a new grid, which would silence a region told before it.
    if (newGrid) afterFrames(() => showRegions(changed));
    else showRegions(changed);
  }

  function showRegions(changed) {
    for (const region of regions) {
      if (region.labels.some((index) => changed.has(index))) showRegion(region, changed);
    }
  }

  // Every cell written at once is a new grid (the next task): it is put up whole, in place of the old one, rather
  // than cell by cell, which would flood a screen reader with hundreds of changes.
  function replaceView() {
    const view = gridView.cloneNode(true);
    cells = Array.from(view.querySelectorAll('.cell'));
    // Every cell is written, and so has its own description again.
    cellTexts.forEach((text, index) => writeCell(index, text));
    toldCell = null;
    grid.replaceChild(view, gridView);
    gridView = view;
    // The current cell is a new one: the grid names it anew, from no cell at all, or a browser keeps the old one.
    grid.removeAttribute('aria-activedescendant');
    if (current >= 0) grid.setAttribute('aria-activedescendant', cells[current].id);
  }

  // A screen reader reads a cell as the grid's current cell changes, and ignores a cell's change of text; it speaks
  // a change of the focused object's description. What a key did to the current cell, even a "_" left on a "_", is
  // told so: the cell's description becomes its character and place until the focus goes on. A browser tells only
  // a change, so the same words again end in a full stop, or lose it: read out the same; and Firefox tells the
  // focused cell's new description only with its text written anew, which a key that left the text as it was (a
  // wrong key on a "_", the right one on a visible character) has not done.
  let toldCell = null;

  function writeCell(index, text) {
    cells[index].textContent = text;
    cells[index].setAttribute('aria-description', restingWords(index));
  }

  // A cell's description is its place; a space's begins with its word, since a reader says a cell's blank text as
  // nothing.
  function restingWords(index) {
    const text = cells[index].textContent;
    return text === ' ' ? spokenAt(layout.controls[gridIndex].spaceName, index) : placeOf(index);
  }

  // What a cell holds, then its place: "_, строка 1, столбец 7".
  function spokenAt(what, index) {
    return what + layout.controls[gridIndex].positionSeparator + placeOf(index);
  }

  function placeOf(index) {
    return drillDrawing.placeOf(layout.controls[gridIndex], index);
  }

  function tellCurrentCell(keptText) {
    const cell = cells[current];
    const words = spokenAt(cell.textContent, current);
    const before = cell.getAttribute('aria-description');
    if (keptText) cell.textContent = cell.textContent;
    cell.setAttribute('aria-description', before === words ? words + '.' : words);
    toldCell = cell;
  }

  // The cell told last has its own description again once the focus has gone on from it.
  function untellLeftCell() {
    const cell = toldCell;
    if (!cell || cell === cells[current]) return;
    toldCell = null;
    afterFrames(() => {
      const index = cells.indexOf(cell);
      if (index >= 0 && index !== current) cell.setAttribute('aria-description', restingWords(index));
    });
  }

  // A region's labels as the engine left them. A screen reader hears a region when its content is replaced, once for
  // the whole: a changed text, a text given again or a label shown again puts a new box with the labels' texts in
  // the old one's place.
  function showRegion(region, changed) {
    const texts = region.labels.map((index) => {
      const { caption, shown } = labels.get(index);
      return shown ? caption : '';
    });
    const again = region.labels.some((index) => changed.get(index));
    if (!again && region.labels.every((index, i) => controls[index].textContent === texts[i])) return;
    const box = region.element.firstChild.cloneNode(true);
    const shown = box.querySelectorAll('.label');
    region.labels.forEach((index, i) => {
      controls[index] = shown[i];
      controls[index].textContent = texts[i];
    });
    // Orca drops a region's text that is the same as the one it was told last, as a duplicate: a box with text
    // ends in a line break, or not, by turns, so that a verdict given again is a new text. An empty box has none,
    // which Orca would take for news.
    if (box.lastChild.nodeName === 'BR') box.lastChild.remove();
    else if (texts.some((text) => text)) box.appendChild(document.createElement('br'));
    region.element.replaceChild(box, region.element.firstChild);
  }

  function changeLabel(index, again) {
    changedLabels.set(index, changedLabels.get(index) || again);
    later();
  }

  function setCell(col, row, text, typed) {
    const index = row * layout.controls[gridIndex].cols + col;
    cellTexts.set(index, text);
    if (typed && index === current) typedOnCurrent = true;
    later();
  }

  function setVisible(index, visible) {
    if (labels.has(index)) {
      labels.get(index).shown = visible;
      changeLabel(index, visible);
      return;
    }
    controls[index].hidden = !visible;
    if (index === memoIndex) menuItem.setAttribute('aria-expanded', String(visible));
  }

  function disableGrid() {
    grid.removeAttribute('tabindex');
    grid.setAttribute('aria-disabled', 'true');
    grid.blur();
    if (labels.get(platformLineIndex).caption) placePlatformLine();
  }

  // While a task is on screen under the grid, which it must not cover; on the result screen under the result's
  // three lines, where the desktop says a record was not saved.
  function placePlatformLine() {
    const data = layout.controls[gridIndex];
    if (grid.hasAttribute('tabindex')) move(platformLineIndex, data.left, data.top + data.height + data.left);
    else move(platformLineIndex, layout.notPassed.left, layout.notPassed.top);
  }

  // That the result is not being passed to the learning platform.
  function showPlatformLine(text) {
    placePlatformLine();
    setCaption(platformLineIndex, text);
  }

  function move(index, left, top) {
    controls[index].style.left = left + 'px';
    controls[index].style.top = top + 'px';
  }

  function setCaption(index, text) {
    const label = labels.get(index);
    label.caption = text;
    changeLabel(index, label.shown);
  }

  function showCurrent(col, row, leftCol, topRow) {
    const data = layout.controls[gridIndex];
    const index = row * data.cols + col;
    if (current !== index) {
      if (current >= 0) cells[current].removeAttribute('aria-selected');
      current = index;
      cells[current].setAttribute('aria-selected', 'true');
      grid.setAttribute('aria-activedescendant', cells[current].id);
      untellLeftCell();
    }
    gridView.style.transform = 'translate(' + -leftCol * data.colWidth + 'px,' + -topRow * data.rowHeight + 'px)';
  }

  function setTimer(enabled, milliseconds) {
    clearInterval(timer);
    timer = enabled ? setInterval(() => Module._drill_timer_tick(), milliseconds) : 0;
  }

  // The window is laid out once, with its own faces: they load (from index.html on) while the module compiles, and
  // main waits for them, though never longer than the style sheet's font-display would keep the text hidden. The
  // module may come before the style sheet that names them: they are known once the document is parsed, which waits
  // for the style sheet.
  const parsed = new Promise((resolve) => {
    if (document.readyState !== 'loading') resolve();
    else document.addEventListener('DOMContentLoaded', resolve, { once: true });
  });
  const faces = parsed.then(() => Promise.race([
    Promise.all(Array.from(document.fonts, (face) => face.load())).catch(() => {}),
    new Promise((resolve) => setTimeout(resolve, 3000))]));
  // Main waits for the teacher's exercises too, found by index.html before it chose this module.
  let exerciseFile = null;
  const exercises = drillStart.exerciseFile.then((file) => { exerciseFile = file; });
  Module.preRun = [() => {
    addRunDependency('fonts');
    faces.then(() => removeRunDependency('fonts'));
    addRunDependency('exercises');
    exercises.then(() => removeRunDependency('exercises'));
  }];

  // A file dropped onto the page starts a new run with its exercises, or shows its faults; one larger than the
  // largest file read is not read at all.
  let leavingForDrop = false;
  document.addEventListener('dragover', (event) => {
    if (!event.dataTransfer || !Array.from(event.dataTransfer.types).includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    const file = event.dataTransfer && event.dataTransfer.files[0];
    if (!file) return;
    event.preventDefault();
    const large = file.size > Module._drill_max_exercise_file_bytes();
    (large ? Promise.resolve(null) : file.arrayBuffer()).then((buffer) => {
      let text = null;
      if (buffer) {
        const bytes = new Uint8Array(buffer);
        let binary = '';
        for (let at = 0; at < bytes.length; at += 0x8000) {
          binary += String.fromCharCode.apply(null, bytes.subarray(at, at + 0x8000));
        }
        text = btoa(binary);
      }
      const kept = JSON.stringify({ name: file.name, size: file.size, bytes: text });
      sessionStorage.setItem(drillStart.droppedKey, kept);
      window.name = drillStart.droppedKey + ':' + kept;
      leavingForDrop = true;
      location.reload();
    });
  });

  // In place of the task, with the keyboard on it so that a screen reader reads it.
  function showFaults(heading, faults) {
    controls[gridIndex].hidden = true;
    const panel = document.createElement('section');
    panel.className = 'faults';
    panel.tabIndex = -1;
    const title = document.createElement('h1');
    title.id = 'faults-heading';
    title.textContent = heading;
    panel.setAttribute('aria-labelledby', title.id);
    const list = document.createElement('ul');
    for (const line of faults.split('\n').filter((line) => line)) {
      const item = document.createElement('li');
      item.textContent = line;
      list.appendChild(item);
    }
    panel.append(title, list);
    // Where the statement begins, as wide as the statement may be, in its font.
    const statement = layout.controls[1];
    const label1 = layout.controls[0];
    panel.style.left = statement.left + 'px';
    panel.style.top = statement.top + 'px';
    panel.style.width = label1.left + label1.width - statement.left + 'px';
    applyFont(panel, statement.font);
    document.querySelector('.client-area').appendChild(panel);
    whenLoaded(() => panel.focus({ preventScroll: true }));
  }

  // The manifest and the service worker are for later visits from a server: they wait until the first task's frame
  // is drawn. A page opened as a file can be neither installed nor kept offline, and inside a learning platform the
  // platform serves it.
  function offerInstall() {
    if (location.protocol === 'file:' || Module.drillPlatform.present) return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.appendChild(manifest);
    // Offline use once installed; a service worker needs https or localhost.
    if ('serviceWorker' in navigator && window.isSecureContext) {
      navigator.serviceWorker.register('sw.js').catch(() => {});
    }
  }

  return {
    build, setCell, setVisible, disableGrid, move, setCaption, showCurrent, setTimer, showFaults, showPlatformLine,
    english,
    get layout() { return layout; },
    get exerciseFile() { return exerciseFile; },
    get up() { return up; },
  };
})();
