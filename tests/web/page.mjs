// Opens the built page in Debian's chromium, headless, from file://, with
// every request other than the page's own file refused and counted.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import omggif from 'omggif';
import puppeteer from 'puppeteer-core';

const { GifReader } = omggif;

const here = path.dirname(fileURLToPath(import.meta.url));
export const sourceDir = path.resolve(here, '../..');
export const pagePath = path.resolve(process.env.TRAJECTOIRE_PAGE ?? path.join(sourceDir, 'build-web/trajectoire.html'));
export const pageUrl = pathToFileURL(pagePath).href;

// The room below the frame that the lesson's bar takes at most at the frame's laid-out width, wrapped.
export const kLessonBarRoom = 200;
// At this size the frame fits at its laid-out size: the picture is 757 x 431 pixels, as the desktop's at 100%.
export const laidOutViewport = { width: 777, height: 553 + kLessonBarRoom, deviceScaleFactor: 1 };

// Debian's Firefox ESR, through WebDriver BiDi, asking for pages in `languages` (English unless told).
export async function launchFirefox(languages = 'en-US, en') {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trajectoire-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: { 'intl.accept_languages': languages },
  });
  browser.profile = profile;
  return browser;
}

// Chromium in English, whatever the machine's locale, unless `extraArgs` name a --lang. Headless,
// only --accept-lang sets the languages a page reads (navigator.languages).
export async function launch(extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trajectoire-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // No name resolves: a request that slipped past the refusal below would still go nowhere.
    '--host-resolver-rules=MAP * ~NOTFOUND',
    ...extraArgs,
  ];
  const language = extraArgs.find((arg) => arg.startsWith('--lang='))?.slice('--lang='.length);
  if (language === undefined) args.push('--lang=en-US', '--accept-lang=en-US,en');
  else if (!extraArgs.some((arg) => arg.startsWith('--accept-lang='))) args.push(`--accept-lang=${language}`);
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args,
  });
  browser.profile = profile;
  return browser;
}

export async function close(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true });
}

// The page opened and started; `refused` lists every other request it made.
// `settings`, when given, is the address's fragment: "#speed=10&view=cart".
export async function openPage(browser, viewport = laidOutViewport, settings = '') {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.refused = [];
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    // The program is inside the page, as a data: URL, which goes nowhere; the
    // animation's worker is the page's own script, handed over as a blob: URL.
    if (request.url().replace(/#.*$/, '') === pageUrl || request.url().startsWith('data:') || request.url().startsWith('blob:')) {
      request.continue();
    } else {
      page.refused.push(request.url());
      request.abort('blockedbyclient');
    }
  });
  await page.goto(pageUrl + settings);
  return page;
}

// A key pressed with a modifier held, as Ctrl+E or Shift+S.
export async function pressWith(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

export async function waitForStart(page) {
  await page.waitForFunction(() => document.documentElement.dataset.started === 'true', { timeout: 10000 });
}

export async function setSpeed(page, value) {
  await page.$eval('#speed', (speed, v) => {
    speed.value = String(v);
    speed.dispatchEvent(new Event('input', { bubbles: true }));
  }, value);
}

export async function runEnabled(page) {
  return page.$eval('#run', (run) => !run.disabled);
}

export async function waitForRunEnabled(page, timeout) {
  await page.waitForFunction(() => !document.getElementById('run').disabled, { timeout, polling: 20 });
}

export async function clockText(page) {
  return page.$eval('#clock', (clock) => clock.textContent);
}

// The canvas's pixels as RGBA bytes, once the browser has painted what the program drew last.
export async function canvasPixels(page) {
  return page.evaluate(async () => {
    await new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    const canvas = document.getElementById('picture');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    return { width: image.width, height: image.height, data: Array.from(image.data) };
  });
}

// Downloads land in `folder`, through the DevTools protocol as a person's would in the downloads folder.
export async function allowDownloads(browser, folder) {
  const session = await browser.target().createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder, eventsEnabled: true });
  return session;
}

// A browser whose downloads land in a folder of their own, and a page started in it, for a group of
// tests; `prepare` may grant the browser more first (the clipboard).
export async function openWithDownloads(extraArgs = [], viewport = laidOutViewport, prepare = async () => {}) {
  const browser = await launch(extraArgs);
  await prepare(browser);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'trajectoire-downloads-'));
  await allowDownloads(browser, downloads);
  const page = await openPage(browser, viewport);
  await waitForStart(page);
  return { browser, page, downloads };
}

// The group's end: its page asked for nothing beyond its own file; the browser and the folder go in any case.
export async function closeWithDownloads({ browser, page, downloads }) {
  try {
    if (page) assert.deepEqual(page.refused, [], 'the page asked for nothing beyond its own file');
  } finally {
    if (browser) await close(browser);
    if (downloads) fs.rmSync(downloads, { recursive: true, force: true });
  }
}

export async function waitForFile(file, timeout = 10000) {
  const start = Date.now();
  while (Date.now() - start < timeout) {
    if (fs.existsSync(file) && fs.statSync(file).size > 0) return fs.readFileSync(file);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`no file ${file} after ${timeout} ms`);
}

// The picture a GIF file ends on, as RGBA bytes: every frame of an animation
// drawn in turn over the ones before, as the desktop's are made to be shown.
export function gifPicture(bytes) {
  const reader = new GifReader(new Uint8Array(bytes));
  const data = new Uint8Array(reader.width * reader.height * 4);
  for (let frame = 0; frame < reader.numFrames(); ++frame) reader.decodeAndBlitFrameRGBA(frame, data);
  return { width: reader.width, height: reader.height, data };
}

export function desktopFile(name) {
  return fs.readFileSync(path.join(sourceDir, 'tests/data', name));
}

// Says where two pictures differ, or nothing when they are the same.
export function pictureDifference(shown, expected) {
  if (shown.width !== expected.width || shown.height !== expected.height) {
    return `${shown.width} x ${shown.height} pixels, not ${expected.width} x ${expected.height}`;
  }
  let count = 0;
  let first = '';
  for (let i = 0; i < expected.data.length; i += 4) {
    const same = [0, 1, 2].every((c) => shown.data[i + c] === expected.data[i + c]);
    if (same) continue;
    if (count++ === 0) {
      const pixel = i / 4;
      const rgb = (d) => `rgb(${d[i]}, ${d[i + 1]}, ${d[i + 2]})`;
      first = `, the first at (${pixel % expected.width}, ${Math.floor(pixel / expected.width)}): ` +
              `${rgb(shown.data)} where the desktop has ${rgb(expected.data)}`;
    }
  }
  return count === 0 ? '' : `${count} pixels differ${first}`;
}

// Every text of the page that does not show whole: cut by a box that hides what
// overflows it without scrolling, shortened with an ellipsis, out of the
// window, or out of its SVG picture. A text in a box that scrolls shows whole
// once scrolled to, and counts as shown.
export async function textsNotWhole(page) {
  return page.evaluate(() => {
    const cut = [];
    const name = (element) => `${element.tagName.toLowerCase()}${element.id ? '#' + element.id : ''} "${element.textContent.trim().slice(0, 40)}"`;
    const hides = (style) => ['hidden', 'clip'].includes(style.overflowX) || ['hidden', 'clip'].includes(style.overflowY);
    const inside = (inner, outer) => inner.left >= outer.left - 0.5 && inner.right <= outer.right + 0.5 &&
                                     inner.top >= outer.top - 0.5 && inner.bottom <= outer.bottom + 0.5;
    const view = { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight };
    const shown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility !== 'hidden';
    for (const element of document.querySelectorAll('body *')) {
      const ownText = Array.from(element.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim() !== '');
      if (!ownText || !shown(element) || element.closest('.unseen, noscript, script, style')) continue;
      const box = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      if (style.textOverflow === 'ellipsis' && element.scrollWidth > element.clientWidth) cut.push(`${name(element)} ends in an ellipsis`);
      if (!(element instanceof SVGElement) && hides(style) && (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)) {
        cut.push(`${name(element)} overflows its own box`);
      }
      let scrolled = false;
      for (let outer = element.parentElement; outer; outer = outer.parentElement) {
        const outerStyle = getComputedStyle(outer);
        if (outer instanceof SVGSVGElement) {
          if (!inside(box, outer.getBoundingClientRect())) cut.push(`${name(element)} is out of its picture`);
        } else if (['auto', 'scroll'].includes(outerStyle.overflowX) || ['auto', 'scroll'].includes(outerStyle.overflowY)) {
          scrolled = true;
        } else if (hides(outerStyle) && !scrolled && !inside(box, outer.getBoundingClientRect())) {
          cut.push(`${name(element)} is cut by ${outer.tagName.toLowerCase()}#${outer.id}`);
        }
      }
      if (!scrolled && !inside(box, view)) cut.push(`${name(element)} is out of the window`);
    }
    return cut;
  });
}
