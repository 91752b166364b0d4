// SPDX-License-Identifier: MIT
// Drives Debian's Chromium or Firefox ESR through puppeteer-core over WebDriver BiDi, for the page's Python tests:
// one JSON command a line on standard input, one JSON answer a line on standard output.
// Usage: node driver.js chromium|firefox WIDTH HEIGHT [headful]
// Headful, the browser opens a window on the display of the environment, with its accessibility on for a screen
// reader.
'use strict';
const readline = require('readline');
const puppeteer = require('puppeteer-core');

const [kind, width, height] = [process.argv[2], Number(process.argv[3]), Number(process.argv[4])];
const headful = process.argv[5] === 'headful';
const BROWSERS = {
  chromium: {
    browser: 'chrome', executablePath: '/usr/bin/chromium',
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--disable-features=Translate', '--lang=ru', '--accept-lang=ru',
      ...(process.getuid() === 0 ? ['--no-sandbox'] : []),
      ...(headful ? ['--force-renderer-accessibility', '--window-position=0,0', `--window-size=${width},${height}`]
        : [])],
  },
  firefox: {
    browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
    extraPrefsFirefox: { 'intl.accept_languages': 'ru', 'browser.sessionstore.resume_from_crash': false },
  },
};

let browser = null;
let page = null;
// What went wrong on the page since it was last asked: console errors, uncaught exceptions, failed requests.
let problems = [];
// The console's warnings since they were last asked for.
let warnings = [];
let dialogs = [];
// The addresses the page asked for since they were last asked for.
let requests = [];
// Whether the question before leaving a page is answered "stay" (while a test asks whether it comes) or "leave".
let stay = false;

const watched = new WeakSet();

function watch() {
  if (watched.has(page)) return;
  watched.add(page);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push('console: ' + message.text());
    if (message.type() === 'warn' || message.type() === 'warning') warnings.push(message.text());
  });
  page.on('pageerror', (error) => problems.push('exception: ' + error.message));
  page.on('request', (request) => requests.push(request.url()));
  page.on('requestfailed', (request) => problems.push('failed: ' + request.url()));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(response.status() + ': ' + response.url());
  });
  page.on('dialog', (dialog) => {
    dialogs.push(dialog.type());
    (stay ? dialog.dismiss() : dialog.accept()).catch(() => {});
  });
}

// A script of the tests is a function body that reads its arguments as `arguments`, as WebDriver's are.
const run = (body, args) => new Function(body).apply(null, args);
const runWithCallback = (body, args) => new Promise((resolve) => new Function(body).apply(null, [...args, resolve]));

const MODIFIERS = [[1, 'Alt'], [2, 'Control'], [4, 'Meta'], [8, 'Shift']];

async function withModifiers(modifiers, action) {
  const held = MODIFIERS.filter(([bit]) => modifiers & bit).map(([, name]) => name);
  for (const name of held) await page.keyboard.down(name);
  await action();
  for (const name of held.reverse()) await page.keyboard.up(name);
}

const commands = {
  async launch() {
    browser = await puppeteer.launch({
      ...BROWSERS[kind], protocol: 'webDriverBiDi', headless: !headful, protocolTimeout: 30000,
      env: headful ? { ...process.env, GNOME_ACCESSIBILITY: '1' } : process.env,
    });
    [page] = await browser.pages();
    await page.setViewport({ width, height });
    watch();
    return browser.version();
  },
  async goto({ url }) {
    problems = [];
    stay = false;
    await page.goto(url, { waitUntil: 'load' });
  },
  async reload() {
    await page.reload({ waitUntil: 'load' });
  },
  // In the page, or in its frame whose address holds `frame`.
  js: ({ script, args, frame }) => (frame ? page.frames().find((f) => f.url().includes(frame)) : page)
    .evaluate(run, script, args),
  // The tab the keys and scripts go to from now on: 0 the first, -1 the newest (a window the page opened).
  async usePage({ index }) {
    const pages = await browser.pages();
    page = pages.at(index);
    watch();
    await page.bringToFront();
  },
  pageCount: async () => (await browser.pages()).length,
  // The tab closed as a user closes it, its question before leaving asked first; a new empty tab in its place when
  // it was the last one, so that the browser stays. The keys and scripts go to the first tab from then on.
  async closePage() {
    const closing = page;
    if ((await browser.pages()).length === 1) await browser.newPage();
    const closed = new Promise((resolve) => closing.once('close', resolve));
    await closing.close({ runBeforeUnload: true });
    await closed;
    [page] = await browser.pages();
    watch();
    await page.bringToFront();
  },
  // Back to the first tab, every other one closed.
  async onlyFirstPage() {
    const [first, ...others] = await browser.pages();
    for (const other of others) await other.close();
    page = first;
    await page.bringToFront();
  },
  jsAsync: ({ script, args }) => page.evaluate(runWithCallback, script, args),
  initScript: ({ source }) => page.evaluateOnNewDocument(source).then((added) => added.identifier),
  removeInitScript: ({ identifier }) => page.removeScriptToEvaluateOnNewDocument(identifier),
  key: ({ key, modifiers }) => withModifiers(modifiers, () => page.keyboard.press(key)),
  keyDown: ({ key }) => page.keyboard.down(key),
  keyUp: ({ key }) => page.keyboard.up(key),
  type: ({ text, modifiers }) => withModifiers(modifiers, () => page.keyboard.press(text)),
  click: ({ x, y }) => page.mouse.click(x, y),
  wheel: ({ x, y, deltaY }) => page.mouse.move(x, y).then(() => page.mouse.wheel({ deltaY })),
  size: ({ width: w, height: h }) => page.setViewport({ width: w, height: h }),
  screenshot: ({ path }) => page.screenshot({ path }),
  // The files at these paths chosen in the page's file input, as the browser's own picker hands them over.
  choose: async ({ selector, paths }) => (await page.$(selector)).uploadFile(...paths),
  screenshotData: () => page.screenshot({ encoding: 'base64' }),
  async cdp({ method, params }) {
    const session = await page.createCDPSession();
    try {
      return await session.send(method, params);
    } finally {
      await session.detach();
    }
  },
  async axNodes({ role, name }) {
    const found = [];
    for await (const handle of (await page.$('body')).queryAXTree(name, role)) {
      found.push(await handle.evaluate((e) => e.id));
    }
    return found;
  },
  problems() {
    const seen = problems;
    problems = [];
    return seen;
  },
  requests() {
    const seen = requests;
    requests = [];
    return seen;
  },
  warnings() {
    const seen = warnings;
    warnings = [];
    return seen;
  },
  dialogs({ stayOnLeaving }) {
    stay = stayOnLeaving;
    const seen = dialogs;
    dialogs = [];
    return seen;
  },
  async close() {
    await browser.close();
    process.exit(0);
  },
};

const lines = readline.createInterface({ input: process.stdin });
let queue = Promise.resolve();
lines.on('line', (line) => {
  const { command, ...args } = JSON.parse(line);
  queue = queue.then(async () => {
    let answer;
    try {
      const value = await commands[command](args);
      answer = { value: value === undefined ? null : value };
    } catch (error) {
      answer = { error: String(error && error.stack || error) };
    }
    process.stdout.write(JSON.stringify(answer) + '\n');
  });
});
lines.on('close', () => queue.then(() => browser && browser.close()).then(() => process.exit(0)));
