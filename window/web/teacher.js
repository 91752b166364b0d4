// SPDX-License-Identifier: MIT
// The teacher's page: a set of exercises written in a plain text area, checked by the drill's own reader as the
// teacher types, each fault a link to its line. The checks come from the module (teacher-check.js), which calls
// Module.onRuntimeInitialized once it is up.
var Module = (function () {
  'use strict';
  const english = !navigator.language.toLowerCase().startsWith('ru');
  const texts = english ? {
    title: 'Exercises for the drill', heading: 'Exercises for the drill',
    open: 'Open a file…', template: 'Empty template', download: 'Download exercises.txt', example: 'Example',
    editor: 'The exercise file',
    dropHint: 'A file can also be dragged onto the page.', check: 'Check',
    loading: 'The check is loading…', faults: (n) => 'Faults: ' + n + '. Each one leads to its line.',
    notOpened: (name) => name + ' was not opened:',
    replace: 'The text has changes not downloaded. Put the new one in its place all the same?',
  } : {
    title: 'Задания для тренажёра «Исправление ошибок»', heading: 'Задания для тренажёра «Исправление ошибок»',
    open: 'Открыть файл…', template: 'Пустой шаблон', download: 'Скачать exercises.txt', example: 'Образец',
    editor: 'Файл заданий',
    dropHint: 'Файл можно и перетащить на страницу.', check: 'Проверка',
    loading: 'Проверка загружается…', faults: (n) => 'Ошибок: ' + n + '. Каждая ведёт к своей строке.',
    notOpened: (name) => 'Файл ' + name + ' не открыт:',
    replace: 'В тексте есть нескачанные изменения. Всё равно заменить его?',
  };
  const defaultName = 'exercises.txt';
  // More than the largest file the drill reads: of a file larger still, only its size is needed to refuse it.
  const largestRead = 1024 * 1024;
  const checkDelay = 120;
  const editor = document.getElementById('editor');
  const lineNumbers = document.getElementById('line-numbers');
  const status = document.getElementById('status');
  const faultList = document.getElementById('faults');
  const openFaults = document.getElementById('open-faults');
  const fileInput = document.getElementById('file');
  let fileName = defaultName;
  let keptText = null;
  let shownLines = 0;
  let checkTimer = 0;
  let ready = false;
  let started = null;
  const whenReady = new Promise((resolve) => { started = resolve; });

  document.documentElement.lang = english ? 'en' : 'ru';
  document.title = texts.title;
  for (const element of document.querySelectorAll('[data-text]')) element.textContent = texts[element.dataset.text];
  status.textContent = texts.loading;

  // The texts that lose nothing when the page is left: the samples, and the file last opened or downloaded.
  function untouched() {
    const text = editor.value;
    return text === keptText || text === teacherSamples.template ||
      teacherSamples.examples.some((example) => example.text === text);
  }

  function showFileName() {
    document.getElementById('file-name').textContent = fileName;
  }

  function showLineNumbers() {
    const text = editor.value;
    let lines = 1;
    for (let at = text.indexOf('\n'); at >= 0; at = text.indexOf('\n', at + 1)) ++lines;
    if (lines !== shownLines) {
      shownLines = lines;
      lineNumbers.textContent = Array.from({ length: lines }, (_, i) => i + 1).join('\n') + '\n';
    }
    lineNumbers.scrollTop = editor.scrollTop;
  }

  // The text in place of the editor's, once the teacher agrees to lose changes not yet downloaded; whether it is
  // put there. Set whole: an edit the text area's undo could take back costs Chromium seconds for a file of the
  // largest size.
  function replaceText(text, name) {
    if (!untouched() && !window.confirm(texts.replace)) return false;
    editor.value = text;
    editor.focus();
    editor.setSelectionRange(0, 0);
    editor.scrollTop = 0;
    fileName = name;
    showFileName();
    changed();
    check();
    return true;
  }

  function check() {
    clearTimeout(checkTimer);
    if (!ready) return;
    const bytes = new TextEncoder().encode(editor.value);
    const answer = Module.drillTeacher.check(bytes, fileName);
    status.classList.toggle('clean', answer.summary !== '');
    status.textContent = answer.summary !== '' ? answer.summary.trimEnd() : texts.faults(answer.count);
    showFaults(faultList, answer.faults);
    teacherPreview.show(answer.summary !== '' ? bytes : null);
    document.dispatchEvent(new CustomEvent('teacher-checked', { detail: answer }));
  }

  // Each fault a link to its line; one of the file as a whole, or the count of those not shown, plain text.
  function showFaults(list, faults) {
    list.replaceChildren(...faults.map((fault) => {
      const item = document.createElement('li');
      if (fault.line > 0) {
        const link = document.createElement('a');
        link.href = '#editor';
        link.dataset.line = fault.line;
        link.textContent = fault.text;
        item.appendChild(link);
      } else {
        item.textContent = fault.text;
      }
      return item;
    }));
  }

  // The cursor at the start of the line, the line in view.
  function goToLine(line) {
    const text = editor.value;
    let at = 0;
    for (let n = 1; n < line && at >= 0; ++n) at = text.indexOf('\n', at) + 1 || -1;
    if (at < 0) at = text.length;
    editor.focus();
    editor.setSelectionRange(at, at);
    const lineHeight = parseFloat(getComputedStyle(editor).lineHeight);
    editor.scrollTop = Math.max(0, (line - 1) * lineHeight - editor.clientHeight / 3);
    editor.scrollLeft = 0;
    showLineNumbers();
  }

  function changed() {
    showLineNumbers();
    clearTimeout(checkTimer);
    checkTimer = setTimeout(check, checkDelay);
  }

  function open(file) {
    if (!file) return;
    const refuse = (faults) => {
      openFaults.textContent = texts.notOpened(file.name) + '\n' + faults.map((fault) => fault.text).join('\n');
    };
    Promise.all([file.slice(0, largestRead).arrayBuffer(), whenReady]).then(([buffer]) => {
      const answer = Module.drillTeacher.open(new Uint8Array(buffer), file.size);
      if (answer.faults) {
        refuse(answer.faults);
        return;
      }
      openFaults.textContent = '';
      if (replaceText(answer.text, file.name)) keptText = answer.text;
    });
  }

  // The text as a file every editor of a school's Windows reads: UTF-8 with a byte order mark, CRLF line ends.
  function setFile() {
    return new Blob(['\ufeff' + editor.value.replace(/\n/g, '\r\n')], { type: 'text/plain;charset=utf-8' });
  }

  function save(file, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  // What is downloaded is no longer lost by leaving.
  function download() {
    const text = editor.value;
    save(setFile(), defaultName);
    keptText = text;
  }

  function makeExampleButtons() {
    const place = document.getElementById('examples');
    for (const example of teacherSamples.examples) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = texts.example + ': ' + example.name;
      button.addEventListener('click', () => replaceText(example.text, example.name));
      place.appendChild(button);
    }
  }

  document.getElementById('open').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => {
    open(fileInput.files[0]);
    fileInput.value = '';
  });
  document.getElementById('template').addEventListener('click', () => replaceText(teacherSamples.template,
    defaultName));
  makeExampleButtons();
  document.getElementById('download').addEventListener('click', download);
  editor.addEventListener('input', changed);
  editor.addEventListener('scroll', () => { lineNumbers.scrollTop = editor.scrollTop; });
  faultList.addEventListener('click', (event) => {
    const link = event.target.closest('a[data-line]');
    if (!link) return;
    event.preventDefault();
    goToLine(Number(link.dataset.line));
  });
  document.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    open(event.dataTransfer.files[0]);
  });
  window.addEventListener('beforeunload', (event) => {
    if (untouched()) return;
    event.preventDefault();
    event.returnValue = '';
  });
  if ('serviceWorker' in navigator && window.isSecureContext) navigator.serviceWorker.register('sw.js').catch(() => {});

  editor.value = teacherSamples.template;
  showFileName();
  showLineNumbers();
  return {
    setFile,
    save,
    onRuntimeInitialized() {
      ready = true;
      started();
      check();
    },
  };
})();
