// SPDX-License-Identifier: MIT
// The class's results on the teacher's page: the records of a results folder, chosen or dropped, read on this
// computer and tabled by the module (teacher_results_bridge.js) as the desktop's --results tables them: a row a run,
// a row a pupil, a row a task; each table sorted by the column the teacher clicks. Nothing is sent anywhere.
(function () {
  'use strict';
  const english = !navigator.language.toLowerCase().startsWith('ru');
  const texts = english ? {
    show: 'Class results', back: 'Back to the exercises', heading: 'Class results',
    choose: 'Choose the results folder…', hint: 'The records can also be dragged here, the folder or its files. ' +
      'They are read on this computer and sent nowhere.',
    runs: 'A row a run', pupils: 'A row a pupil', tasks: 'A row a task: how many solved it', print: 'Print…',
    reading: 'Reading the records…', failed: 'The records could not be read: ',
  } : {
    show: 'Результаты класса', back: 'К заданиям', heading: 'Результаты класса',
    choose: 'Выбрать папку результатов…', hint: 'Записи можно и перетащить сюда, папкой или файлами. ' +
      'Они читаются на этом компьютере и никуда не отправляются.',
    runs: 'По сеансам', pupils: 'По ученикам', tasks: 'По заданиям: сколько учеников решили', print: 'Печать…',
    reading: 'Записи читаются…', failed: 'Записи не удалось прочитать: ',
  };
  const view = document.getElementById('results');
  const toggle = document.getElementById('results-view');
  const folderInput = document.getElementById('results-folder');
  const summary = document.getElementById('results-summary');
  const skipped = document.getElementById('results-skipped');
  const collator = new Intl.Collator(english ? 'en' : 'ru', { numeric: true });

  for (const element of document.querySelectorAll('[data-results-text]'))
    element.textContent = texts[element.dataset.resultsText];

  function showView(shown) {
    document.body.classList.toggle('showing-results', shown);
    view.hidden = !shown;
    toggle.textContent = shown ? texts.back : texts.show;
    toggle.setAttribute('aria-expanded', String(shown));
  }

  // A table of rows, the header first, each header a button that sorts by its column, again the other way.
  function showTable(table, rows) {
    const [header, ...body] = rows;
    let sortedBy = -1;
    let ascending = true;
    const head = document.createElement('tr');
    const cells = header.map((name, column) => {
      const cell = document.createElement('th');
      cell.scope = 'col';
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = name;
      button.addEventListener('click', () => {
        ascending = sortedBy === column ? !ascending : true;
        sortedBy = column;
        for (const each of cells) each.removeAttribute('aria-sort');
        cell.setAttribute('aria-sort', ascending ? 'ascending' : 'descending');
        showBody();
      });
      cell.appendChild(button);
      head.appendChild(cell);
      return cell;
    });
    const tbody = document.createElement('tbody');
    function showBody() {
      const order = body.slice();
      if (sortedBy >= 0)
        order.sort((a, b) => (ascending ? 1 : -1) * collator.compare(a[sortedBy], b[sortedBy]));
      tbody.replaceChildren(...order.map((row) => {
        const line = document.createElement('tr');
        for (const field of row) line.appendChild(document.createElement('td')).textContent = field;
        return line;
      }));
    }
    const thead = document.createElement('thead');
    thead.appendChild(head);
    table.replaceChildren(thead, tbody);
    showBody();
  }

  function show(answer) {
    const [said, ...skips] = answer.summary;
    summary.textContent = said;
    skipped.replaceChildren(...skips.map((line) => {
      const item = document.createElement('li');
      item.textContent = line;
      return item;
    }));
    showTable(document.getElementById('results-runs'), answer.runs);
    showTable(document.getElementById('results-pupils'), answer.pupils);
    showTable(document.getElementById('results-tasks'), answer.tasks);
    view.classList.add('read');
  }

  // The files' names and bytes, bytes null for one that cannot be read; then the tables.
  function read(files) {
    view.classList.remove('read');
    skipped.replaceChildren();
    summary.textContent = texts.reading;
    Promise.all(files.map((file) => file.arrayBuffer().then((buffer) => new Uint8Array(buffer), () => null)
      .then((bytes) => ({ name: file.name, bytes }))))
      .then((named) => Module.drillTeacherResultsReady.then(() => Module.drillTeacherResults(named)))
      .then(show, (error) => { summary.textContent = texts.failed + error.message; });
  }

  // The files a dropped folder holds, itself and not its folders, as the desktop reads a results folder.
  function folderFiles(folder) {
    const reader = folder.createReader();
    const entries = [];
    return new Promise((resolve) => {
      const next = () => reader.readEntries((some) => {
        if (some.length === 0) {
          resolve(Promise.all(entries.filter((entry) => entry.isFile).map(entryFile)));
          return;
        }
        entries.push(...some);
        next();
      }, () => resolve([]));
      next();
    });
  }

  // A file of an entry; one that cannot be opened is still named, as unreadable.
  function entryFile(entry) {
    return new Promise((resolve) => entry.file(resolve, () => resolve({
      name: entry.name, arrayBuffer: () => Promise.reject(new Error(entry.name)),
    })));
  }

  function dropped(transfer) {
    const entries = Array.from(transfer.items, (item) => (item.webkitGetAsEntry ? item.webkitGetAsEntry() : null));
    if (entries.length === 0 || entries.some((entry) => !entry)) {
      read(Array.from(transfer.files));
      return;
    }
    Promise.all(entries.map((entry) => (entry.isDirectory ? folderFiles(entry) : entryFile(entry).then((f) => [f]))))
      .then((lists) => read(lists.flat()));
  }

  toggle.addEventListener('click', () => showView(view.hidden));
  document.getElementById('results-choose').addEventListener('click', () => folderInput.click());
  document.getElementById('results-print').addEventListener('click', () => window.print());
  // The chosen folder's own files: those of its folders are not its records.
  folderInput.addEventListener('change', () => {
    read(Array.from(folderInput.files).filter((file) => file.webkitRelativePath.split('/').length <= 2));
    folderInput.value = '';
  });
  view.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.stopPropagation();
    event.dataTransfer.dropEffect = 'copy';
  });
  view.addEventListener('drop', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.stopPropagation();
    dropped(event.dataTransfer);
  });
  showView(false);
})();
