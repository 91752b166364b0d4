// SPDX-License-Identifier: MIT
// The teacher's preview: an exercise of a set that checks clean drawn as the pupil's page draws it (the same layout,
// grid and fonts), the cells its blank may fall on marked; and the pupil's page itself, in a frame, playing that
// exercise alone or a whole run of the set. The page is handed the set as a file dropped onto it is.
const teacherPreview = (function () {
  'use strict';
  const english = !navigator.language.toLowerCase().startsWith('ru');
  const texts = english ? {
    heading: 'As the pupil will see it', exercise: (k, n) => 'Exercise ' + k + ' of ' + n,
    marks: 'Underlined: the cells where the blank may fall.', playOne: 'Play this exercise',
    playRun: 'Play a whole run', close: 'Close', player: 'The drill as the pupil plays it',
  } : {
    heading: 'Как увидит ученик', exercise: (k, n) => 'Задание ' + k + ' из ' + n,
    marks: 'Подчёркнуты клетки, где может выпасть пропуск.', playOne: 'Сыграть это задание',
    playRun: 'Сыграть весь сеанс', close: 'Закрыть', player: 'Тренажёр так, как в него играет ученик',
  };
  // The key under which the pupil's page takes a dropped file (index.html).
  const droppedKey = 'pascal-drill-dropped-exercises';
  const gridIndex = 5;
  const section = document.getElementById('preview');
  const choice = document.getElementById('preview-exercise');
  const place = document.getElementById('preview-window');
  const dialog = document.getElementById('player');
  let shown = null;
  let file = null;

  for (const element of document.querySelectorAll('[data-preview-text]')) {
    element.textContent = texts[element.dataset.previewText];
  }
  dialog.setAttribute('aria-label', texts.player);

  // The pupil's window as far as a task shows it: the heading, the statement and the grid with the program.
  function draw(layout, exercise) {
    const { makeLabel, makeGrid, applyFont, rgb } = drillDrawing;
    const client = document.createElement('div');
    client.className = 'preview-client';
    client.style.backgroundColor = rgb(layout.color);
    applyFont(client, layout.font);
    const [label1, ...statement] = layout.controls.slice(0, 4).map(makeLabel);
    statement.forEach((label, i) => { label.textContent = exercise.statement[i]; });
    const control = layout.controls[gridIndex];
    const { grid, cells } = makeGrid(control);
    exercise.lines.forEach((line, row) => {
      Array.from(line).slice(0, control.cols).forEach((character, col) => {
        cells[row * control.cols + col].textContent = character;
      });
      for (const col of exercise.blanks[row]) {
        if (col < control.cols) cells[row * control.cols + col].classList.add('may-blank');
      }
    });
    client.append(label1, ...statement, grid);
    // As far beyond the grid and the heading as the grid stands from the left edge.
    const heading = layout.controls[0];
    client.style.width = Math.max(heading.left + heading.width, control.left + control.width) + control.left + 'px';
    client.style.height = control.top + control.height + control.left + 'px';
    place.replaceChildren(client);
  }

  function showChosen() {
    const k = Number(choice.value);
    draw(shown.layout, shown.exercises[k - 1]);
  }

  // The set, in UTF-8, as the check left it; null where it has faults, which hides the preview.
  function show(bytes) {
    shown = bytes && Module.drillTeacher.preview(bytes);
    section.hidden = !shown || !shown.layout;
    if (section.hidden) {
      shown = null;
      return;
    }
    file = bytes;
    const count = shown.exercises.length;
    const kept = Math.min(Number(choice.value) || 1, count);
    choice.replaceChildren(...shown.exercises.map((_, i) => new Option(texts.exercise(i + 1, count), i + 1)));
    choice.value = kept;
    showChosen();
  }

  // The pupil's page in the frame, handed the set under the name it takes a dropped file by.
  function play(only) {
    let binary = '';
    for (let at = 0; at < file.length; at += 0x8000) {
      binary += String.fromCharCode.apply(null, file.subarray(at, at + 0x8000));
    }
    const handed = { name: 'exercises.txt', size: file.length, bytes: btoa(binary), only };
    const frame = document.createElement('iframe');
    frame.name = droppedKey + ':' + JSON.stringify(handed);
    frame.title = texts.player;
    frame.src = 'index.html';
    // The keyboard goes to the drill once it is up, as a click into it would take it there.
    frame.addEventListener('load', () => frame.contentWindow.focus(), { once: true });
    dialog.querySelector('.player-frame').replaceChildren(frame);
    dialog.showModal();
  }

  choice.addEventListener('change', showChosen);
  document.getElementById('play-one').addEventListener('click', () => play(Number(choice.value)));
  document.getElementById('play-run').addEventListener('click', () => play(0));
  document.getElementById('player-close').addEventListener('click', () => dialog.close());
  // A closed player stops: its frame goes.
  dialog.addEventListener('close', () => dialog.querySelector('.player-frame').replaceChildren());

  return { show };
})();
