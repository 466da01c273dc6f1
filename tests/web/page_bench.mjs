// The page's figures beside their goals, in Debian's chromium, headless:
// its size, the time from opening it to its first picture, how long a run at
// 100 lasts, the main thread's time per animation frame during a run, with
// every lesson tool on too, and the animation's export beside the desktop's.
// Usage: node page_bench.mjs   (after scripts/build-web.sh; the desktop's
// figure needs build-tests/src/trajectoire, or its path in TRAJECTOIRE_PROGRAM)
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import {
  close, laidOutViewport, launch, openPage, pagePath, setSpeed, sourceDir, waitForRunEnabled, waitForStart,
} from './page.mjs';

const kOpenings = 5;
const kExports = 3;
// Every lesson tool on, in the page's address and on the desktop's command line.
const kEveryTool = '#view=cart&vectors&components&delta-v';
const kEveryToolOptions = ['--view', 'cart', '--vectors', '--components', '--delta-v'];
// A run at 100 lands on its 1669th step, at 10 ms a step.
const kRunAt100 = 16690;

// Times every callback the page's timers and animation frames run, the tasks
// that make up its main-thread work during a run, and which animation frame each falls in.
function timeTasks() {
  window.pageTasks = [];
  let frame = 0;
  const timed = (callback, isFrame) => function (...args) {
    if (isFrame) ++frame;
    const start = performance.now();
    try {
      return callback.apply(this, args);
    } finally {
      window.pageTasks.push({ frame, start, duration: performance.now() - start });
    }
  };
  const setTimeoutOf = window.setTimeout;
  window.setTimeout = (callback, ...rest) => setTimeoutOf(timed(callback, false), ...rest);
  const requestFrameOf = window.requestAnimationFrame;
  window.requestAnimationFrame = (callback) => requestFrameOf(timed(callback, true));
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const median = (values) => percentile(values, 50);

function line(what, figure, goal) {
  console.log(`${what.padEnd(58)} ${figure.padStart(12)}   goal: ${goal}`);
}

// The page's main-thread time in each animation frame of `milliseconds` of a run at `speed`
// (all of it for 0), with the lesson's `settings` and the table and graphs open where `withData`.
async function frameTimes(browser, speed, milliseconds, { settings = '', withData = false } = {}) {
  // Wide enough that the view beside the frame (two fifths of the window) leaves the
  // picture at its laid-out size, as without it: the same pixels to draw.
  const viewport = withData ? { ...laidOutViewport, width: Math.ceil(laidOutViewport.width / 0.6) } : laidOutViewport;
  const page = await openPage(browser, viewport, settings);
  await page.evaluateOnNewDocument(timeTasks);
  await page.reload();
  await waitForStart(page);
  await setSpeed(page, speed);
  if (withData) await page.click('#dataToggle');
  await page.evaluate(() => { window.pageTasks = []; });
  const start = Date.now();
  await page.click('#run');
  if (milliseconds) {
    await new Promise((resolve) => setTimeout(resolve, milliseconds));
    await page.click('#stop');
  }
  await waitForRunEnabled(page, 60000);
  const lasted = Date.now() - start;
  const tasks = await page.evaluate(() => window.pageTasks);
  await page.close();
  const perFrame = new Map();
  for (const task of tasks) perFrame.set(task.frame, (perFrame.get(task.frame) ?? 0) + task.duration);
  return { lasted, frames: [...perFrame.values()], longest: Math.max(...tasks.map((task) => task.duration)) };
}

const bytes = fs.readFileSync(pagePath);
line('Page size', `${(bytes.length / 1024).toFixed(0)} KiB`, 'at most 500 KB');
line('Page size, gzipped', `${(zlib.gzipSync(bytes, { level: 9 }).length / 1024).toFixed(0)} KiB`, 'at most 200 KB');

const browser = await launch();
try {
  const firstPictures = [];
  for (let i = 0; i < kOpenings; ++i) {
    const page = await openPage(browser);
    await waitForStart(page);
    firstPictures.push(await page.evaluate(() => performance.getEntriesByName('first picture')[0].startTime));
    await page.close();
  }
  line(`Opening to the first picture, median of ${kOpenings}`, `${median(firstPictures).toFixed(0)} ms`, 'at most 300 ms');

  const at100 = await frameTimes(browser, 100, 0);
  const off = ((at100.lasted - kRunAt100) / kRunAt100) * 100;
  line('A run at 100, from the click to RUN enabled again', `${(at100.lasted / 1000).toFixed(2)} s`,
       `16.7 s within 2% (${off >= 0 ? '+' : ''}${off.toFixed(1)}%)`);
  for (const [speed, run] of [[100, at100], [1000, await frameTimes(browser, 1000, 5000)]]) {
    line(`Main thread per animation frame at ${speed}, p99 of ${run.frames.length}`,
         `${percentile(run.frames, 99).toFixed(2)} ms`, 'under 4 ms');
    line(`Longest task of the page's at ${speed}`, `${run.longest.toFixed(2)} ms`, 'under 50 ms');
  }
  const everyTool = await frameTimes(browser, 100, 0, { settings: kEveryTool });
  line(`Every tool on: main thread per animation frame at 100, p99 of ${everyTool.frames.length}`,
       `${percentile(everyTool.frames, 99).toFixed(2)} ms`, 'under 4 ms');
  line("Every tool on: longest task of the page's at 100", `${everyTool.longest.toFixed(2)} ms`, 'under 50 ms');

  // The animation at 100 with every tool on, from Ctrl+E to the bytes handed to the download.
  const page = await openPage(browser, laidOutViewport, kEveryTool);
  await waitForStart(page);
  const pageExports = [];
  for (let i = 0; i < kExports; ++i) {
    pageExports.push(await page.evaluate(async () => {
      const start = performance.now();
      Module.exportAnimation();
      await new Promise((resolve) => {
        const seen = new MutationObserver(() => {
          if (document.getElementById('animationProgress') !== null) return;
          seen.disconnect();
          resolve();
        });
        seen.observe(document.getElementById('window'), { childList: true });
      });
      return performance.now() - start;
    }));
  }
  await page.close();
  const program = process.env.TRAJECTOIRE_PROGRAM ?? path.join(sourceDir, 'build-tests/src/trajectoire');
  const desktopExports = [];
  if (fs.existsSync(program)) {
    const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'trajectoire-bench-')), 'animation.gif');
    for (let i = 0; i < kExports; ++i) {
      const start = performance.now();
      const run = spawnSync(program, ['--export-animation', file, '--speed', '100', ...kEveryToolOptions],
                            { stdio: ['ignore', 'ignore', 'inherit'] });
      if (run.status === 0) desktopExports.push(performance.now() - start);
    }
    fs.rmSync(path.dirname(file), { recursive: true, force: true });
  }
  // The desktop's figure is its whole command, start included, as the page's is its worker's.
  const pageExport = median(pageExports);
  const desktopExport = desktopExports.length > 0 ? median(desktopExports) : NaN;
  line(`Every tool on: the animation at 100 on the desktop, median of ${kExports}`,
       desktopExports.length > 0 ? `${desktopExport.toFixed(0)} ms` : 'no program',
       desktopExports.length > 0 ? 'none: the measure' : 'build it, or set TRAJECTOIRE_PROGRAM');
  line(`Every tool on: the same in the page, from Ctrl+E, median of ${kExports}`, `${pageExport.toFixed(0)} ms`,
       `at most 2 times the desktop's (${(pageExport / desktopExport).toFixed(2)} times)`);
  // At 10 a sample comes every tenth of a second: the most often the table and graphs grow.
  for (const withData of [false, true]) {
    const run = await frameTimes(browser, 10, 0, { withData });
    const what = withData ? 'at 10, table and graphs open' : 'at 10';
    line(`Main thread per animation frame ${what}, p99 of ${run.frames.length}`,
         `${percentile(run.frames, 99).toFixed(2)} ms`, 'under 4 ms');
    line(`Longest task of the page's ${what}`, `${run.longest.toFixed(2)} ms`, 'under 50 ms');
  }
} finally {
  await close(browser);
}
