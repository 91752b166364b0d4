// SPDX-License-Identifier: MIT
// The teacher's page's SCORM packages: the release's package of the pupils' page, each member as the release
// stores it (teacher-package-files.js, loaded at the first download, as a page opened from the disk can fetch
// nothing), with the set written as exercises.txt and the manifest titled with the set's topic. The page lets the
// teacher download one only while the set checks clean.
(function () {
  'use strict';
  const english = !navigator.language.toLowerCase().startsWith('ru');
  const texts = english ? {
    download: (version) => 'Download the SCORM ' + version + ' package',
    faulty: 'A package is made of a set without faults.',
  } : {
    download: (version) => 'Скачать пакет SCORM ' + version,
    faulty: 'Пакет делается из файла без ошибок.',
  };
  const versions = ['1.2', '2004'];
  const setName = 'exercises.txt';
  const manifestName = 'imsmanifest.xml';
  const buttons = versions.map((version) => document.getElementById('package-' + version.replace('.', '')));
  const hint = document.getElementById('package-hint');
  let topic = '';
  let files = null;

  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });

  function crc32(bytes) {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  }

  // A zip of the members in their order: {name, time: [year, month, day, hours, minutes, seconds], attributes,
  // crc, size, method, data (the bytes as stored)}, with no extra fields, as the release writes its own.
  function zip(members) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const member of members) {
      const name = new TextEncoder().encode(member.name);
      const [year, month, day, hours, minutes, seconds] = member.time;
      const fields = (view, at) => {
        view.setUint16(at, 20, true);
        view.setUint16(at + 2, 0, true);
        view.setUint16(at + 4, member.method, true);
        view.setUint16(at + 6, (hours << 11) | (minutes << 5) | (seconds >> 1), true);
        view.setUint16(at + 8, ((year - 1980) << 9) | (month << 5) | day, true);
        view.setUint32(at + 10, member.crc, true);
        view.setUint32(at + 14, member.data.length, true);
        view.setUint32(at + 18, member.size, true);
        view.setUint16(at + 22, name.length, true);
      };
      const local = new DataView(new ArrayBuffer(30));
      local.setUint32(0, 0x04034b50, true);
      fields(local, 4);
      const central = new DataView(new ArrayBuffer(46));
      central.setUint32(0, 0x02014b50, true);
      central.setUint16(4, (3 << 8) | 20, true);
      fields(central, 6);
      central.setUint32(38, member.attributes, true);
      central.setUint32(42, offset, true);
      parts.push(local, name, member.data);
      directory.push(central, name);
      offset += 30 + name.length + member.data.length;
    }
    const size = directory.reduce((sum, part) => sum + part.byteLength, 0);
    const end = new DataView(new ArrayBuffer(22));
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, members.length, true);
    end.setUint16(10, members.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob([...parts, ...directory, end], { type: 'application/zip' });
  }

  function escaped(text) {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
  }

  function decoded(base64) {
    return Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  }

  // A member written whole, as it is: stored, not compressed.
  function written(member, bytes) {
    return { ...member, data: bytes, size: bytes.length, crc: crc32(bytes), method: 0 };
  }

  function packageOf(version, set) {
    const title = '<title>' + escaped(topic) + '</title>';
    const manifest = new TextEncoder().encode(files.manifests[version].join(title));
    return zip(files.members.map((member) => {
      if (member.name === manifestName) return written(member, manifest);
      if (member.name === setName) return written(member, set);
      return { ...member, data: decoded(member.data) };
    }));
  }

  // The topic as a file name on every system: no characters Windows refuses, no dot or space at the end.
  function fileName(version) {
    const name = topic.replace(/[\\/:*?"<>|\u0000-\u001f]+/g, ' ').replace(/\s+/g, ' ').replace(/[. ]+$/, '').trim();
    return (name || 'exercises') + '-scorm' + version.replace('.', '') + '.zip';
  }

  function loadFiles() {
    if (files) return Promise.resolve();
    return new Promise((resolve, reject) => {
      const script = document.createElement('script');
      script.src = 'teacher-package-files.js';
      script.onload = () => {
        files = teacherPackageFiles;
        resolve();
      };
      script.onerror = reject;
      document.head.appendChild(script);
    });
  }

  async function download(version) {
    const set = new Uint8Array(await Module.setFile().arrayBuffer());
    await loadFiles();
    Module.save(packageOf(version, set), fileName(version));
  }

  versions.forEach((version, at) => {
    buttons[at].textContent = texts.download(version);
    buttons[at].addEventListener('click', () => download(version));
  });
  hint.textContent = texts.faulty;

  document.addEventListener('teacher-checked', (event) => {
    const clean = event.detail.summary !== '';
    topic = event.detail.topic;
    for (const button of buttons) button.disabled = !clean;
    hint.hidden = clean;
  });
})();
