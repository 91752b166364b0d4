// SPDX-License-Identifier: MIT
// The drawing of the window that the pupil's page and the teacher's preview share: a control placed and lettered as
// the layout says, a label, and the grid with its cells. Where things are, their sizes, fonts and colours all come
// from the layout's data.
const drillDrawing = (function () {
  'use strict';
  const rgb = (c) => 'rgb(' + c.join(',') + ')';

  function applyFont(element, font) {
    element.style.fontFamily = '"' + font.family + '"';
    element.style.fontSize = font.pixelHeight + 'px';
    element.style.color = rgb(font.color);
  }

  function place(element, control) {
    element.id = control.name;
    element.style.left = control.left + 'px';
    element.style.top = control.top + 'px';
    if (control.width !== undefined) {
      element.style.width = control.width + 'px';
      element.style.height = control.height + 'px';
    }
    applyFont(element, control.font);
  }

  function makeLabel(control) {
    const label = document.createElement('div');
    label.className = 'label';
    place(label, control);
    if (control.text !== undefined) label.textContent = control.text;
    return label;
  }

  // A cell's place in the grid's words: "строка 1, столбец 7".
  function placeOf(control, index) {
    return control.rowWord + ' ' + (Math.floor(index / control.cols) + 1) + control.positionSeparator +
      control.columnWord + ' ' + (index % control.cols + 1);
  }

  // The grid of the layout's control, every cell empty: { grid, view (what scrolls), cells (row by row) }.
  function makeGrid(control) {
    const grid = document.createElement('div');
    grid.className = 'grid';
    place(grid, control);
    grid.style.backgroundColor = rgb(control.color);
    // The focus mark inverts the cell's background, as the desktop's dotted focus rectangle does.
    grid.style.setProperty('--focus-mark', rgb(control.color.map((c) => 255 - c)));
    grid.setAttribute('role', 'grid');
    grid.setAttribute('aria-label', control.accessibleName);
    grid.setAttribute('aria-readonly', 'true');
    grid.setAttribute('aria-rowcount', control.rows);
    grid.setAttribute('aria-colcount', control.cols);
    // The cell size comes from the layout once, for every cell, through the style sheet's variables.
    grid.style.setProperty('--col-width', control.colWidth + 'px');
    grid.style.setProperty('--row-height', control.rowHeight + 'px');
    const view = document.createElement('div');
    view.className = 'grid-view';
    const cells = [];
    for (let row = 0; row < control.rows; ++row) {
      const line = document.createElement('div');
      line.className = 'grid-row';
      line.setAttribute('role', 'row');
      for (let col = 0; col < control.cols; ++col) {
        const cell = document.createElement('div');
        cell.className = 'cell';
        cell.id = 'cell-' + col + '-' + row;
        cell.setAttribute('role', 'gridcell');
        cell.setAttribute('aria-description', placeOf(control, cells.length));
        line.appendChild(cell);
        cells.push(cell);
      }
      view.appendChild(line);
    }
    grid.appendChild(view);
    return { grid, view, cells };
  }

  return { rgb, applyFont, place, makeLabel, placeOf, makeGrid };
})();
