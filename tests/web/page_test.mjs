// The web page end to end, in Debian's chromium: opened from disk with no
// network, driven by mouse and keyboard as a person would.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  canvasPixels, clockText, close, closeWithDownloads, desktopFile, gifPicture, launch, launchFirefox, openPage,
  openWithDownloads, laidOutViewport, pageUrl, pictureDifference,
  pressWith, runEnabled, setSpeed, textsNotWhole, waitForFile, waitForRunEnabled, waitForStart,
} from './page.mjs';

// A run at 10 time steps per simulated second lands on its 168th step, at 10 ms a step.
const kRunAt10 = 30000;
// At 100 it lands on its 1669th step: 1668 slots of 10 ms after the first, at the least.
const kShortestRunAt100 = 16680;
const kLongestRunAt100 = 30000;

// The files the desktop's SAVE wrote, kept for its own tests, and the last frame of its animation at 10.
const kDesktopStart = 'default_start.gif';
const kDesktopLandedAt100 = 'default_landed_at_100.gif';
const kDesktopAnimationAt10 = 'default_export_at_10.gif';

describe('the page', () => {
  let browser;
  let page;
  let downloads;

  before(async () => ({ browser, page, downloads } = await openWithDownloads()));
  after(() => closeWithDownloads({ browser, page, downloads }));

  test('starts with the focus on the picture, and Tab goes to RUN, STOP, QUIT, the slider and SAVE', async () => {
    assert.equal(await page.evaluate(() => document.activeElement.id), 'picture');
    const order = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['run', 'stop', 'quit', 'speed', 'save']);
  });

  test("shows the desktop's first picture, pixel for pixel, and SAVE downloads the desktop's very bytes", async () => {
    const difference = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopStart)));
    assert.equal(difference, '', `the first picture against the desktop's ${kDesktopStart}`);
    await page.click('#save');
    const saved = await waitForFile(path.join(downloads, 'Trajectoire.gif'));
    fs.rmSync(path.join(downloads, 'Trajectoire.gif'));
    assert.ok(saved.equals(desktopFile(kDesktopStart)), `SAVE's ${saved.length} bytes are not ${kDesktopStart}'s`);
  });

  test('names the frame, the picture, the four buttons and the slider for a screen reader', async () => {
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (node) => { nodes.push(node); (node.children ?? []).forEach(walk); };
    walk(tree);
    const named = (role, name) => nodes.some((node) => node.role === role && node.name === name);
    for (const button of ['RUN', 'STOP', 'QUIT', 'SAVE']) {
      assert.ok(named('button', button), `a button named ${button} in ${JSON.stringify(nodes.map((n) => [n.role, n.name]))}`);
    }
    assert.ok(named('slider', 'mouvement au ralenti'), 'the slider is named by its label');
    assert.ok(named('image', 'Picture of the throw'), 'the canvas is an image with a name');
    const picture = nodes.find((node) => node.role === 'image');
    assert.equal(picture.description,
                 'The cart at rest at its start, with the ball inside it; no position marked yet.');
    assert.ok(named('group', "Superposition d'un tir vertical et d'un mouvement horizontal uniforme"),
              'the frame is a group named by its caption');
    assert.ok(named('button', 'Full screen'), 'the full screen button is named');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    const slider = nodes.find((node) => node.role === 'slider');
    assert.equal(slider.valuemin, 10);
    assert.equal(slider.valuemax, 1000);
    assert.equal(Number(slider.value), 100);
  });

  test('the slider steps as the desktop scroll bar does: 10 on the arrows, 50 on Page Up and Down', async () => {
    await page.focus('#speed');
    const cases = [
      ['ArrowRight', 110], ['ArrowUp', 120], ['ArrowLeft', 110], ['ArrowDown', 100], ['PageUp', 150],
      ['PageDown', 100], ['End', 1000], ['ArrowRight', 1000], ['Home', 10], ['ArrowLeft', 10], ['PageUp', 60],
    ];
    for (const [key, expected] of cases) {
      await page.keyboard.press(key);
      assert.equal(await page.$eval('#speed', (speed) => speed.valueAsNumber), expected, `after ${key}`);
    }
    await setSpeed(page, 100);
  });

  test('RUN from the keyboard is disabled during the run, which lands with the flight time on the clock', async () => {
    await setSpeed(page, 10);
    await page.focus('#run');
    await page.keyboard.press('Enter');
    assert.equal(await runEnabled(page), false, 'RUN is disabled during a run');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stop', 'the focus went on to STOP');
    await waitForRunEnabled(page, kRunAt10);
    assert.equal(await clockText(page), '16.7 s');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'run', 'the focus came back to RUN');
    // At 10 steps a second the ball lands on step 167, at t = 16.7: x = 50 + 40 x 16.7.
    assert.equal(await page.$eval('#picture', (canvas) => canvas.getAttribute('aria-description')),
                 '16.7 s: the ball has landed back on the cart at x 718; 17 positions are marked, one a second.');
    const difference = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopAnimationAt10)));
    assert.equal(difference, '', `the landed picture at 10 against the last frame of ${kDesktopAnimationAt10}`);
  });

  test("a run at 100 takes the desktop's time and lands on its picture, which SAVE downloads byte for byte", async () => {
    await setSpeed(page, 100);
    const start = Date.now();
    await page.click('#run');
    await waitForRunEnabled(page, kLongestRunAt100 + 5000);
    const lasted = Date.now() - start;
    assert.ok(lasted >= kShortestRunAt100 && lasted <= kLongestRunAt100,
              `the run lasted ${lasted} ms, not from ${kShortestRunAt100} to ${kLongestRunAt100}`);
    assert.equal(await clockText(page), '16.7 s');
    const difference = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopLandedAt100)));
    assert.equal(difference, '', `the landed picture at 100 against the desktop's ${kDesktopLandedAt100}`);
    await page.click('#save');
    const saved = await waitForFile(path.join(downloads, 'Trajectoire.gif'));
    fs.rmSync(path.join(downloads, 'Trajectoire.gif'));
    assert.ok(saved.equals(desktopFile(kDesktopLandedAt100)), `SAVE's ${saved.length} bytes are not ${kDesktopLandedAt100}'s`);
  });

  test('STOP ends the run after its step, with the whole seconds on the clock; RUN starts again from 0 s', async () => {
    await setSpeed(page, 100);
    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('clock').textContent === '1 s', { timeout: 10000 });
    await page.click('#stop');
    await waitForRunEnabled(page, 5000);
    const stoppedAt = await clockText(page);
    assert.match(stoppedAt, /^[12] s$/);
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(await clockText(page), stoppedAt, 'the clock stays where the run stopped');
    // The stopped picture is the one SAVE writes, which draws the step last drawn again on a surface of its own.
    const stopped = await canvasPixels(page);
    await page.click('#save');
    const saved = await waitForFile(path.join(downloads, 'Trajectoire.gif'));
    fs.rmSync(path.join(downloads, 'Trajectoire.gif'));
    assert.equal(pictureDifference(stopped, gifPicture(saved)), '', "the stopped picture against SAVE's");

    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('clock').textContent === '0 s', { timeout: 5000 });
    assert.equal(await runEnabled(page), false);
    await page.click('#stop');
    await waitForRunEnabled(page, 5000);
  });

  test('SAVE and Ctrl+S download the picture as Trajectoire.gif', async () => {
    await page.click('#save');
    const saved = await waitForFile(path.join(downloads, 'Trajectoire.gif'));
    assert.equal(saved.subarray(0, 6).toString('latin1'), 'GIF89a');
    assert.deepEqual([saved.readUInt16LE(6), saved.readUInt16LE(8)], [757, 431], 'the laid-out size');
    fs.rmSync(path.join(downloads, 'Trajectoire.gif'));

    await page.focus('#picture');
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    assert.deepEqual(await waitForFile(path.join(downloads, 'Trajectoire.gif')), saved);
  });

  test('a download the browser refuses says why, and the page goes on', async () => {
    await page.evaluate(() => {
      window.createObjectURLOfBrowser = URL.createObjectURL;
      URL.createObjectURL = () => { throw new Error('refused by the test'); };
    });
    fs.rmSync(path.join(downloads, 'Trajectoire.gif'), { force: true });
    try {
      await page.click('#save');
      assert.equal(await page.$eval('#message', (p) => p.textContent),
                   'The picture could not be downloaded: refused by the test');
    } finally {
      await page.evaluate(() => { URL.createObjectURL = window.createObjectURLOfBrowser; });
    }
    assert.equal(await runEnabled(page), true);
    assert.ok(!fs.existsSync(path.join(downloads, 'Trajectoire.gif')), 'no file from a refused download');
  });

  test('F11 gives the page the whole screen, and the "Full screen" button gives it back', async () => {
    const fullScreen = () => page.evaluate(() => document.fullscreenElement !== null);
    await page.focus('#picture');
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null, { timeout: 5000 });
    await page.click('#fullScreen');
    await page.waitForFunction(() => document.fullscreenElement === null, { timeout: 5000 });
    assert.equal(await fullScreen(), false);
  });

  test('QUIT during a run ends the program, says so, and starts it again in one click', async () => {
    await setSpeed(page, 100);
    await page.click('#run');
    await page.click('#quit');
    const ended = await page.$eval('#ended', (box) => ({ shown: !box.classList.contains('hidden'), text: box.textContent }));
    assert.ok(ended.shown, 'the page says the program has ended');
    assert.match(ended.text, /The program has ended/);
    assert.ok(await page.$eval('#window', (box) => box.classList.contains('hidden')), 'the frame is gone');
    // The run sees the ending when it next wakes from its sleep between steps, a step's slot at most.
    await page
      .waitForFunction(() => Module._page_running() === 0, { timeout: 10000 })
      .catch(() => assert.fail('the run is still going 10 s after QUIT'));

    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await waitForStart(page);
    assert.equal(await clockText(page), '');
    assert.equal(await runEnabled(page), true);
  });
});

// The desktop's `trajectoire --export-data FILE --speed 10`, in English; its own tests hold it to that.
const kDesktopCsvAt10 = 'export_data_at_10.csv';
const kDesktopCsvAt10Cart = 'export_data_at_10_cart.csv';
// The same run in French (LANG=fr_FR.UTF-8): a decimal comma, so a semicolon between the values.
const kDesktopCsvAt10French = 'export_data_at_10_fr.csv';

// The throw's closed forms at time t, in the table's column order: t, ball x,
// ball height, cart x, reference ball x, its height, ball vx, ball vy.
function throwAt(t) {
  const height = 55 + 80 * t - 4.8 * t * t;
  return [t, 50 + 40 * t, height, 50 + 40 * t, 50, height, 40, 80 - 9.6 * t];
}

// The rows as the table shows them: its headings, then its cells, as texts.
async function tableTexts(page) {
  return page.$eval('#dataTable', (table) => ({
    headings: Array.from(table.tHead.rows[0].cells, (cell) => [cell.tagName, cell.textContent]),
    rows: Array.from(table.tBodies[0].rows, (row) => Array.from(row.cells, (cell) => cell.textContent)),
  }));
}

// How many marks each graph draws a curve with, and its name for a screen reader.
async function graphMarks(page) {
  return page.$$eval('.dataGraph', (graphs) => graphs.map((graph) => ({
    name: graph.getAttribute('aria-label'),
    role: graph.getAttribute('role'),
    marks: Array.from(graph.querySelectorAll('g.curve'), (curve) => curve.querySelectorAll('circle').length),
  })));
}

// Checks the table against the desktop's CSV and against the throw's own numbers.
function assertTableIsTheDesktops(table, csvLines) {
  const [headings, ...rows] = csvLines.map((line) => line.split(','));
  assert.deepEqual(table.headings, headings.map((heading) => ['TH', heading]), 'the headings, as <th>');
  assert.deepEqual(table.rows, rows, "the table's numbers are the desktop CSV's");
  table.rows.forEach((row, second) => {
    const expected = throwAt(Number(row[0]));
    assert.ok(Math.abs(Number(row[0]) - second) < 1e-3, `row ${second} is taken at ${row[0]} s`);
    row.forEach((text, column) => {
      assert.ok(Math.abs(Number(text) - expected[column]) <= 1e-3 * Math.max(1, Math.abs(expected[column])),
                `row ${second}, column ${column}: ${text}, where the throw gives ${expected[column]}`);
    });
  });
}

// The PNG's width and height, from its header; throws where it is no PNG.
function pngSize(bytes) {
  assert.ok(bytes.subarray(0, 8).equals(Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a])), 'a PNG signature');
  assert.equal(bytes.subarray(12, 16).toString('latin1'), 'IHDR');
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

describe('the samples as data', () => {
  let browser;
  let page;
  let downloads;
  const csvLines = desktopFile(kDesktopCsvAt10).toString('utf8').replace(/\n$/, '').split('\n');

  before(async () => {
    const grantClipboard = (browser) =>
      browser.defaultBrowserContext().overridePermissions('file://', ['clipboard-read', 'clipboard-write']);
    ({ browser, page, downloads } =
      await openWithDownloads([], { width: 1280, height: 800, deviceScaleFactor: 1 }, grantClipboard));
  });
  after(() => closeWithDownloads({ browser, page, downloads }));

  test('grow during a run, a row and a mark a second, and T then shows 17 rows and the three graphs', async () => {
    await page.click('#dataToggle');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'dataTable', 'the table takes the focus');
    await setSpeed(page, 100);
    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('clock').textContent === '3 s', { timeout: 10000 });
    await page.click('#stop');
    await waitForRunEnabled(page, 5000);
    const stopped = (await tableTexts(page)).rows.length;
    assert.ok(stopped === 4 || stopped === 5, `${stopped} rows after STOP at 3 s`);
    for (const graph of await graphMarks(page)) assert.deepEqual(graph.marks, [stopped, stopped], graph.name);

    // Closed, T opens it again on the next run's whole rows.
    await page.focus('#dataTable');
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('#data', (panel) => panel.classList.contains('hidden')), true, 'Escape closes it');
    await setSpeed(page, 10);
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    await page.focus('#picture');
    await page.keyboard.press('t');
    assertTableIsTheDesktops(await tableTexts(page), csvLines);
    assert.equal(await page.$eval('#dataTable', (table) => table.getAttribute('aria-label')), 'Samples, one a simulated second');
    assert.deepEqual(await graphMarks(page), [
      { name: 'x against time', role: 'img', marks: [17, 17] },
      { name: 'Height against time', role: 'img', marks: [17, 17] },
      { name: 'Velocity against time', role: 'img', marks: [17, 17] },
    ]);
    // The last mark of ball vy stands where 80 - 9.6 x 16 = -73.6 falls on its axis, from -90 to 90.
    const [mark, axis] = await page.$eval('#velocityGraph svg', (svg) => {
      const marks = svg.querySelectorAll('g.curve')[1].querySelectorAll('circle');
      const frame = svg.querySelector('rect');
      return [Number(marks[16].getAttribute('cy')), [Number(frame.getAttribute('y')), Number(frame.getAttribute('height'))]];
    });
    assert.ok(Math.abs(mark - (axis[0] + axis[1] * (90 + 73.6) / 180)) < 0.5, `ball vy's mark at 16 s is at y ${mark}`);
    // The picture's key still goes to the program beside it: T again closes the view.
    await page.keyboard.press('t');
    assert.equal(await page.$eval('#data', (panel) => panel.classList.contains('hidden')), true, 'T closes it');
  });

  test("Save as CSV and Ctrl+S in the view download Trajectoire.csv, the desktop's very bytes", async () => {
    await page.keyboard.press('t');
    const file = path.join(downloads, 'Trajectoire.csv');
    await page.click('#dataCsv');
    const saved = await waitForFile(file);
    fs.rmSync(file);
    assert.equal(saved.toString('utf8'), desktopFile(kDesktopCsvAt10).toString('utf8'));
    await page.focus('#dataTable');
    await page.keyboard.down('Control');
    await page.keyboard.press('s');
    await page.keyboard.up('Control');
    assert.ok((await waitForFile(file)).equals(saved), 'Ctrl+S saved the same file');
    assert.equal(fs.existsSync(path.join(downloads, 'Trajectoire.gif')), false, 'and not the picture');
    fs.rmSync(file);
  });

  test("seen from the cart (V), Save as CSV downloads the desktop's --view cart bytes", async () => {
    const file = path.join(downloads, 'Trajectoire.csv');
    await page.focus('#picture');
    await page.keyboard.press('v');
    try {
      await page.click('#dataCsv');
      const saved = await waitForFile(file);
      fs.rmSync(file);
      assert.equal(saved.toString('utf8'), desktopFile(kDesktopCsvAt10Cart).toString('utf8'));
    } finally {
      await page.focus('#picture');
      await page.keyboard.press('v');
    }
  });

  test('Copy puts the headings and every row on the clipboard, tab-separated; Ctrl+C a selection copies its rows', async () => {
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    const tabbed = (lines) => lines.map((line) => line.replaceAll(',', '\t') + '\n').join('');
    await page.evaluate(() => document.getSelection().removeAllRanges());
    await page.click('#dataCopy');
    assert.equal(await clipboard(), tabbed(csvLines));
    // From the middle of the row of 2 s to the middle of that of 4 s.
    await page.evaluate(() => {
      const rows = document.querySelector('#dataTable tbody').rows;
      const range = document.createRange();
      range.setStart(rows[2].cells[3].firstChild, 1);
      range.setEnd(rows[4].cells[1].firstChild, 2);
      document.getSelection().removeAllRanges();
      document.getSelection().addRange(range);
    });
    await page.focus('#dataTable');
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    assert.equal(await clipboard(), tabbed([csvLines[0], ...csvLines.slice(3, 6)]));
    await page.evaluate(() => document.getSelection().removeAllRanges());
  });

  test('Save graph downloads the three graphs as laid out in one PNG picture', async () => {
    const file = path.join(downloads, 'Trajectoire-graph.png');
    await page.click('#dataGraph');
    const saved = await waitForFile(file);
    fs.rmSync(file);
    const laidOut = await page.$eval('#dataGraphs', (graphs) => [graphs.scrollWidth, graphs.scrollHeight]);
    assert.deepEqual(pngSize(saved), laidOut, 'the size of the graphs as shown');
    // Three graphs of lines, marks and texts on white: some kilobytes, far less than the raw pixels.
    assert.ok(saved.length > 10000 && saved.length < laidOut[0] * laidOut[1] * 4, `${saved.length} bytes`);
  });

  test('a download the browser refuses is said in a sentence naming the file, not passed over', async () => {
    const cases = [
      ['#dataCsv', 'The samples could not be saved to "Trajectoire.csv". refused by the test'],
      ['#dataGraph', 'The graphs could not be saved to "Trajectoire-graph.png". refused by the test'],
    ];
    for (const [button, sentence] of cases) {
      await page.evaluate(() => {
        document.getElementById('message').textContent = '';
        window.keptCreateObjectURL = URL.createObjectURL;
        URL.createObjectURL = () => { throw new Error('refused by the test'); };
      });
      try {
        await page.click(button);
        await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 5000 });
        assert.equal(await page.$eval('#message', (message) => message.textContent), sentence);
      } finally {
        await page.evaluate(() => {
          URL.createObjectURL = window.keptCreateObjectURL;
          document.getElementById('message').textContent = '';
        });
      }
    }
    assert.deepEqual(fs.readdirSync(downloads), [], 'nothing downloaded');
  });
});

describe('the samples as data on any screen', () => {
  let browser;

  before(async () => { browser = await launch(); });
  after(async () => { await close(browser); });

  // A phone and a tablet upright, half a projector, a projector.
  for (const [width, height] of [[360, 640], [768, 1024], [960, 1080], [1920, 1080]]) {
    test(`at ${width} x ${height} the frame, the table and the graphs share the window, every text whole`, async () => {
      const page = await openPage(browser, { width, height, deviceScaleFactor: 1 });
      try {
        await waitForStart(page);
        assert.deepEqual(await textsNotWhole(page), [], 'before the data view opens');
        await setSpeed(page, 10);
        await page.click('#run');
        await waitForRunEnabled(page, kRunAt10);
        await page.click('#dataToggle');
        assert.equal((await tableTexts(page)).rows.length, 17);
        assert.deepEqual(await textsNotWhole(page), []);
        const boxes = await page.evaluate(() => ['frame', 'data', 'dataButtons', 'dataGraphs'].map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
        }));
        const [frame, panel, buttons, graphs] = boxes;
        const apart = frame.right <= panel.left + 0.5 || frame.bottom <= panel.top + 0.5;
        assert.ok(apart, `the frame ${JSON.stringify(frame)} and the view ${JSON.stringify(panel)} overlap`);
        assert.ok(buttons.bottom <= height + 0.5, 'the buttons are in sight');
        assert.ok(graphs.right <= panel.right + 0.5, 'the graphs fit the view across; they scroll down');
        // The lesson's bar, however it wraps, leaves the picture big enough to teach from: on a phone
        // upright it keeps to one row that scrolls, and the frame takes the window's width.
        const bar = await page.$eval('#lessonBar', (element) => element.getBoundingClientRect().height);
        assert.ok(frame.right - frame.left >= Math.min(width, panel.left > frame.left ? panel.left : width) * 0.8 ||
                  frame.bottom - frame.top >= (frame.bottom <= panel.top + 0.5 ? panel.top : height) * 0.6,
                  `the frame ${JSON.stringify(frame)} is small beside a bar ${bar} pixels high`);
      } finally {
        await page.close();
      }
    });
  }
});

describe('Firefox ESR', () => {
  let browser;
  let page;

  before(async () => {
    browser = await launchFirefox();
    page = await openPage(browser);
    await waitForStart(page);
  });

  after(async () => {
    if (page) assert.deepEqual(page.refused, [], 'the page asked for nothing beyond its own file');
    await close(browser);
  });

  test("shows the desktop's first picture and, after a run at 10 from the keyboard, its landed picture", async () => {
    const first = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopStart)));
    assert.equal(first, '', `the first picture against the desktop's ${kDesktopStart}`);
    await page.focus('#speed');
    await page.keyboard.press('Home');
    assert.equal(await page.$eval('#speed', (speed) => speed.valueAsNumber), 10);
    await page.keyboard.press('PageUp');
    assert.equal(await page.$eval('#speed', (speed) => speed.valueAsNumber), 60);
    await page.keyboard.press('PageDown');
    await page.focus('#run');
    await page.keyboard.press('Enter');
    assert.equal(await runEnabled(page), false, 'RUN is disabled during a run');
    await waitForRunEnabled(page, kRunAt10);
    assert.equal(await clockText(page), '16.7 s');
    const landed = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopAnimationAt10)));
    assert.equal(landed, '', `the landed picture at 10 against the last frame of ${kDesktopAnimationAt10}`);
  });

  test('STOP ends a run, and Tab goes from the picture to RUN, STOP, QUIT, the slider and SAVE', async () => {
    await setSpeed(page, 100);
    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('clock').textContent === '1 s', { timeout: 10000 });
    await page.click('#stop');
    await waitForRunEnabled(page, 5000);
    assert.match(await clockText(page), /^[12] s$/);
    await page.focus('#picture');
    const order = [];
    for (let i = 0; i < 5; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => document.activeElement.id));
    }
    assert.deepEqual(order, ['run', 'stop', 'quit', 'speed', 'save']);
  });

  test("T after a run shows the desktop's 17 rows and the three graphs, every text whole on a phone", async () => {
    await page.setViewport({ width: 360, height: 640 });
    await setSpeed(page, 10);
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    await page.focus('#picture');
    await page.keyboard.press('t');
    assertTableIsTheDesktops(await tableTexts(page), desktopFile(kDesktopCsvAt10).toString('utf8').trimEnd().split('\n'));
    for (const graph of await graphMarks(page)) assert.deepEqual(graph.marks, [17, 17], graph.name);
    assert.deepEqual(await textsNotWhole(page), []);
  });
});

// The lesson's tools: the desktop's keys, the bar's buttons, the picture's menu, the settings kept, the animation.
// The desktop's `--export-animation --speed 10 --view cart --vectors`: its last frame is the landed picture.
const kDesktopCartArrowsAt10 = 'cart_arrows_export_at_10.gif';
const kToolButtons = ['cartViewButton', 'vectorsButton', 'componentsButton', 'deltaVButton'];
// The picture's menu, as the desktop's right click lists it, with the keys it shows.
const kMenu = [
  ['SAVE', 'Ctrl+S'], ['Export the animation to Trajectoire-animation.gif', 'Ctrl+E'], ['Fit to the screen', 'F11'],
  ['Experiment: speeds, gravity, braking', 'E'], ['Seen from the cart', 'V'], ['Velocity arrows', 'A'], ['Velocity components', 'C'], ['Change of velocity Δv', 'D'],
  ['Pause', 'P'], ['Step one time step', 'S'], ['Step one simulated second', 'Shift+S'],
];

const pressed = (page) => page.evaluate((ids) => ids.map((id) => document.getElementById(id).getAttribute('aria-pressed')),
                                        kToolButtons);
const hash = (page) => page.evaluate(() => location.hash);
// The clock of a held run reads its time to the step: "0.3 s" at 10 steps a second.
const heldTime = async (page) => Number((await clockText(page)).replace(' s', ''));

describe('the lesson tools', () => {
  let browser;
  let page;
  let downloads;

  before(async () => ({ browser, page, downloads } = await openWithDownloads()));
  after(() => closeWithDownloads({ browser, page, downloads }));

  test("V then A, and a run at 10 held by P, stepped by S and Shift+S, then let go, lands on the desktop's cart view with arrows", async () => {
    await page.focus('#picture');
    await page.keyboard.press('v');
    await page.keyboard.press('a');
    assert.deepEqual(await pressed(page), ['true', 'true', 'false', 'false']);
    assert.equal(await hash(page), '#view=cart&vectors', 'the address keeps the tools');
    await setSpeed(page, 10);
    assert.equal(await page.$eval('#pauseButton', (button) => button.disabled), true, 'no pause without a run');

    // Held after its first step (t = 0), so that each step shows on the clock.
    await page.click('#run');
    await page.waitForFunction(() => document.getElementById('clock').textContent === '1 s', { timeout: 5000, polling: 'mutation' });
    await page.keyboard.press('p');
    await page.waitForFunction(() => document.getElementById('clock').textContent.includes('.'), { timeout: 5000 });
    const held = await heldTime(page);
    assert.ok(held < 16.7, `held at ${held} s, before the landing`);
    assert.deepEqual(await page.$eval('#pauseButton', (button) => [button.getAttribute('aria-pressed'), button.disabled]),
                     ['true', false]);
    const heldPicture = await canvasPixels(page);
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(await heldTime(page), held, 'the clock holds');
    assert.equal(pictureDifference(await canvasPixels(page), heldPicture), '', 'the picture holds');
    assert.equal(await runEnabled(page), false, 'the run is held, not ended');

    // One step is a tenth of a second at 10 steps a second, Shift+S ten of them.
    for (const [press, further] of [[() => page.keyboard.press('s'), 0.1], [() => pressWith(page, 'Shift', 'S'), 1]]) {
      const before = await clockText(page);
      await press();
      await page.waitForFunction((c) => {
        const clock = document.getElementById('clock').textContent;
        return clock !== c && clock.includes('.');
      }, { timeout: 5000 }, before);
      assert.equal((await heldTime(page)).toFixed(1), (Number(before.replace(' s', '')) + further).toFixed(1));
    }
    await page.keyboard.press('p');
    await waitForRunEnabled(page, kRunAt10);
    assert.equal(await clockText(page), '16.7 s');
    assert.deepEqual(await page.$eval('#pauseButton', (button) => [button.getAttribute('aria-pressed'), button.disabled]),
                     ['false', true], 'no pause once the run has ended');
    const landed = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopCartArrowsAt10)));
    assert.equal(landed, '', `the landed picture against the last frame of ${kDesktopCartArrowsAt10}`);
  });

  test('Tab goes on from SAVE to the bar, whose buttons Space and Enter press', async () => {
    await page.focus('#save');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'cartViewButton');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Space');
    assert.deepEqual(await pressed(page), ['true', 'true', 'true', 'false']);
    await page.keyboard.press('Enter');
    assert.deepEqual(await pressed(page), ['true', 'true', 'false', 'false']);
  });

  test('a page opened again in the same browser opens with the tools and speed kept', async () => {
    const again = await openPage(browser);
    try {
      await waitForStart(again);
      assert.deepEqual(await pressed(again), ['true', 'true', 'false', 'false']);
      assert.equal(await again.$eval('#speed', (speed) => speed.valueAsNumber), 10);
      assert.equal(await hash(again), '#speed=10&view=cart&vectors');
      assert.deepEqual(again.refused, []);
    } finally {
      await again.close();
    }
  });

  test("Ctrl+E downloads the desktop's animation bytes at 10 with the cart view and arrows; Cancel or QUIT downloads nothing", async () => {
    const file = path.join(downloads, 'Trajectoire-animation.gif');
    // A fragment typed into the address sets them at once.
    await page.evaluate(() => { location.hash = 'speed=10&view=cart&vectors'; });
    await page.waitForFunction(() => document.getElementById('speed').valueAsNumber === 10, { timeout: 5000 });
    assert.deepEqual(await pressed(page), ['true', 'true', 'false', 'false']);
    // Cancel at once, before the worker can have finished.
    const shown = await page.evaluate(() => {
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'e', ctrlKey: true, bubbles: true }));
      const box = document.getElementById('animationProgress');
      const seen = box !== null && box.textContent.includes('Playing the throw into Trajectoire-animation.gif');
      box.querySelector('button').click();
      return seen && document.getElementById('animationProgress') === null;
    });
    assert.ok(shown, 'the progress showed with its Cancel, which closed it');
    // "QUIT" ends the program, and the animation it was making with it.
    const quitting = await openPage(browser);
    try {
      await waitForStart(quitting);
      const ended = await quitting.evaluate(() => {
        document.dispatchEvent(new KeyboardEvent('keydown', { key: 'e', ctrlKey: true, bubbles: true }));
        const started = document.getElementById('animationProgress') !== null;
        document.getElementById('quit').click();
        return started && document.getElementById('animationProgress') === null;
      });
      assert.ok(ended, 'QUIT closed the progress');
      await new Promise((resolve) => setTimeout(resolve, 2000));
    } finally {
      await quitting.close();
    }
    assert.equal(fs.existsSync(file), false, 'an export cancelled or ended by QUIT downloads nothing');

    await page.focus('#picture');
    await pressWith(page, 'Control', 'e');
    const saved = await waitForFile(file, 30000);
    fs.rmSync(file);
    assert.ok(saved.equals(desktopFile(kDesktopCartArrowsAt10)),
              `the animation's ${saved.length} bytes are not ${kDesktopCartArrowsAt10}'s`);
    assert.equal(await page.$eval('#message', (m) => m.textContent), '');
  });

  test('on a touch screen, the bar and the picture menu answer taps, at 44 CSS pixels or more', async () => {
    const touch = await openPage(browser, { ...laidOutViewport, hasTouch: true }, '#speed=10&view=cart&vectors');
    try {
      await waitForStart(touch);
      const sizes = await touch.$$eval('#lessonBar button', (buttons) =>
        buttons.map((button) => [button.id, button.getBoundingClientRect().width, button.getBoundingClientRect().height]));
      for (const [id, width, height] of sizes) assert.ok(width >= 44 && height >= 44, `${id} is ${width} x ${height}`);
      const tap = async (selector) => {
        const box = await (await touch.$(selector)).boundingBox();
        await touch.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      };
      await tap('#cartViewButton');
      assert.deepEqual(await pressed(touch), ['false', 'true', 'false', 'false']);

      await touch.touchscreen.tap(300, 200);
      await touch.waitForSelector('#pictureMenu', { timeout: 5000 });
      const entries = await touch.$$eval('#pictureMenu [role^="menuitem"]', (items) =>
        items.map((item) => [...item.children].map((part) => part.textContent)));
      assert.deepEqual(entries, kMenu);
      const checks = await touch.$$eval('#pictureMenu [role="menuitemcheckbox"]',
                                        (items) => items.map((item) => item.getAttribute('aria-checked')));
      assert.deepEqual(checks, ['false', 'true', 'false', 'false', 'false'], 'the tools ticked as they are, no pause');
      await tap('#pictureMenu [aria-keyshortcuts="A"]');
      assert.equal(await touch.$('#pictureMenu'), null, 'the menu closes');
      assert.deepEqual(await pressed(touch), ['false', 'false', 'false', 'false']);
      assert.equal(await hash(touch), '#speed=10', 'the address keeps the speed alone');
      assert.deepEqual(touch.refused, []);
    } finally {
      await touch.close();
    }
  });

  test('where the browser refuses local storage, the tools work and say nothing of it', async () => {
    const refusing = await browser.newPage();
    try {
      await refusing.setViewport(laidOutViewport);
      await refusing.evaluateOnNewDocument(() => {
        Object.defineProperty(window, 'localStorage', {
          get() { throw new DOMException('refused by the test', 'SecurityError'); },
        });
      });
      const errors = [];
      refusing.on('pageerror', (error) => errors.push(error.message));
      await refusing.goto(`${pageUrl}#view=cart`);
      await waitForStart(refusing);
      assert.deepEqual(await pressed(refusing), ['true', 'false', 'false', 'false']);
      await refusing.keyboard.press('d');
      assert.equal(await hash(refusing), '#view=cart&delta-v');
      assert.equal(await refusing.$eval('#message', (m) => m.textContent), '');
      assert.deepEqual(errors, []);
    } finally {
      await refusing.close();
    }
  });
});

describe('the lesson tools in Firefox ESR', () => {
  let browser;

  before(async () => {
    browser = await launchFirefox();
  });

  after(async () => {
    await close(browser);
  });

  test("V then A give the desktop's cart view with arrows at landing and its animation; a link with settings opens with them", async () => {
    const page = await openPage(browser);
    await waitForStart(page);
    await page.focus('#picture');
    await page.keyboard.press('v');
    await page.keyboard.press('a');
    assert.deepEqual(await pressed(page), ['true', 'true', 'false', 'false']);
    await setSpeed(page, 10);
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    const landed = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopCartArrowsAt10)));
    assert.equal(landed, '', `the landed picture against the last frame of ${kDesktopCartArrowsAt10}`);
    // Its puppeteer has no say over downloads: the animation's bytes are read as the page hands them to one.
    const animation = await page.evaluate(async () => {
      HTMLAnchorElement.prototype.click = () => {};
      const handed = new Promise((resolve) => {
        const createURL = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          if (blob.type === 'image/gif') resolve(blob.arrayBuffer());
          return createURL(blob);
        };
      });
      document.dispatchEvent(new KeyboardEvent('keydown', { key: 'e', ctrlKey: true, bubbles: true }));
      return Array.from(new Uint8Array(await handed));
    });
    assert.ok(Buffer.from(animation).equals(desktopFile(kDesktopCartArrowsAt10)),
              `the animation's ${animation.length} bytes are not ${kDesktopCartArrowsAt10}'s`);
    assert.deepEqual(page.refused, []);
    await page.close();

    const linked = await openPage(browser, laidOutViewport, '#speed=250&components&delta-v');
    await waitForStart(linked);
    assert.deepEqual(await pressed(linked), ['false', 'false', 'true', 'true']);
    assert.equal(await linked.$eval('#speed', (speed) => speed.valueAsNumber), 250);
    assert.deepEqual(linked.refused, []);
    await linked.close();
  });
});

// The experiment: the desktop's `--export-animation --speed 10 --cart-acceleration -5`, and its `--export-data`.
const kDesktopBrakingAt10 = 'braking_export_at_10.gif';
const kDesktopBrakingCsvAt10 = 'export_data_braking_at_10.csv';
const kExperimentIds = ['cartSpeed', 'throwSpeed', 'gravity', 'cartAcceleration'];
const kLessonsValues = [40, 80, 9.6, 0];
// What the panel's boxes and sliders show, a pair a value.
const experimentShown = (page) => page.evaluate((ids) => ids.map((id) => [
  document.getElementById(`${id}Entry`).value, document.getElementById(`${id}Slider`).valueAsNumber]), kExperimentIds);
const experimentValuesShown = async (page) => (await experimentShown(page)).map(([entry, slider]) => {
  assert.equal(Number(entry), slider, 'the box and the slider show the same value');
  return slider;
});
const panelOpen = (page) => page.evaluate(() => !document.getElementById('experiment').classList.contains('hidden'));
// Types into a box as a person does: all of it replaced, then the box left.
async function typeInto(page, id, text) {
  await page.click(`#${id}Entry`, { clickCount: 3 });
  await page.keyboard.press('Backspace');
  await page.keyboard.type(text);
  await page.keyboard.press('Tab');
}
// The braking cart at 5 units/s² stops at 8 s, 160 units short of where it would have been.
function brakingCartX(t) {
  const moving = Math.min(t, 8);
  return 50 + 40 * moving - 2.5 * moving * moving;
}

describe('the experiment', () => {
  let browser;
  let page;
  let downloads;

  before(async () => ({ browser, page, downloads } = await openWithDownloads()));
  after(() => closeWithDownloads({ browser, page, downloads }));

  test('E opens the panel on the lesson\'s values, each named with its unit; what is out of range or no number is not taken', async () => {
    await page.focus('#picture');
    await page.keyboard.press('e');
    assert.ok(await panelOpen(page), 'E opened the panel');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'cartSpeedEntry');
    assert.equal(await page.$eval('#experimentButton', (button) => button.getAttribute('aria-expanded')), 'true');
    assert.deepEqual(await experimentValuesShown(page), kLessonsValues);

    const nodes = await accessibleNodes(page);
    const names = JSON.stringify(nodes.map((n) => [n.role, n.name, n.description ?? '']));
    // The sliders say their value with its unit, as the boxes' descriptions do.
    const sliderTexts = await page.$$eval('#experiment input[type="range"]',
                                          (sliders) => sliders.map((slider) => slider.getAttribute('aria-valuetext')));
    assert.deepEqual(sliderTexts, ['40 units/s', '80 units/s', '9.6 units/s²', '0 units/s²']);
    for (const [name, unit] of [["Cart's speed at the throw", 'units/s'], ["Throw's upward speed", 'units/s'],
      ['Gravity', 'units/s²'], ["Cart's acceleration (negative brakes)", 'units/s²']]) {
      assert.ok(nodes.some((n) => n.role === 'spinbutton' && n.name === name && n.description === unit),
                `a box named ${name}, described by ${unit}, in ${names}`);
      assert.ok(nodes.some((n) => n.role === 'slider' && n.name === name), `a slider named ${name} in ${names}`);
    }
    assert.ok(nodes.some((n) => n.role === 'button' && n.name === "Back to the lesson's values"));

    // Typed: what reads in range is taken in tenths, as the desktop's boxes take it; the rest leaves the value as it was.
    for (const [id, typed, value] of [['cartAcceleration', '-15', 0], ['throwSpeed', '150', 80], ['gravity', '0.5', 9.6],
      ['gravity', '', 9.6], ['cartSpeed', '55.55', 55.6], ['cartSpeed', '40', 40]]) {
      await typeInto(page, id, typed);
      const shown = await experimentValuesShown(page);
      assert.equal(shown[kExperimentIds.indexOf(id)], value, `${id} after typing "${typed}"`);
    }
    // The keys step as the desktop's boxes, and stop at the range's ends.
    await page.focus('#gravityEntry');
    await page.keyboard.press('ArrowUp');
    await page.focus('#throwSpeedEntry');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    await page.keyboard.press('PageUp');
    await page.focus('#cartAccelerationSlider');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('PageDown');
    assert.deepEqual(await experimentValuesShown(page), [40, 100, 9.7, -1.1]);
    await page.waitForFunction(() => location.hash === '#throw-speed=100&gravity=9.7&cart-acceleration=-1.1',
                               { timeout: 5000 });
    await page.click('#experimentLessons');
    assert.deepEqual(await experimentValuesShown(page), kLessonsValues);
    await page.waitForFunction(() => location.hash === '', { timeout: 5000 });
    await page.keyboard.press('Escape');
    assert.equal(await panelOpen(page), false, 'Escape closed the panel');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'picture', 'the focus is back on the picture');
  });

  test("a braking cart at 10 lands on the desktop's picture, said ahead of the cart; Ctrl+E and the data are the desktop's; the lesson's values come back", async () => {
    await page.focus('#picture');
    await page.keyboard.press('e');
    await typeInto(page, 'cartAcceleration', '-5');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => location.hash === '#cart-acceleration=-5', { timeout: 5000 });
    await setSpeed(page, 10);
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    assert.equal(await clockText(page), '16.7 s');
    const landed = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopBrakingAt10)));
    assert.equal(landed, '', `the landed picture against the last frame of ${kDesktopBrakingAt10}`);
    // The ball flies on at 40 to x = 50 + 40 x 16.7 = 718; the cart stopped at 210, its front 40 units further.
    const said = await page.$eval('#said', (region) => region.textContent);
    assert.match(said, /^16\.7 s: .* x 718, 468 units ahead of the cart;/);

    const animation = path.join(downloads, 'Trajectoire-animation.gif');
    await pressWith(page, 'Control', 'e');
    const saved = await waitForFile(animation, 30000);
    fs.rmSync(animation);
    assert.ok(saved.equals(desktopFile(kDesktopBrakingAt10)), `the animation's ${saved.length} bytes are not ${kDesktopBrakingAt10}'s`);

    await page.keyboard.press('t');
    const table = await tableTexts(page);
    assert.equal(table.rows.length, 17);
    table.rows.forEach((row) => {
      const t = Number(row[0]);
      assert.ok(Math.abs(Number(row[3]) - brakingCartX(t)) < 1e-3, `the cart at ${row[3]} at ${t} s, not ${brakingCartX(t)}`);
      assert.ok(Math.abs(Number(row[1]) - (50 + 40 * t)) < 1e-3, `the ball at ${row[1]} at ${t} s`);
    });
    const csv = path.join(downloads, 'Trajectoire.csv');
    await page.click('#dataCsv');
    const csvSaved = await waitForFile(csv);
    fs.rmSync(csv);
    assert.equal(csvSaved.toString('utf8'), desktopFile(kDesktopBrakingCsvAt10).toString('utf8'));
    await page.keyboard.press('Escape');

    await page.click('#experimentButton');
    await page.click('#experimentLessons');
    await page.click('#experimentClose');
    await page.waitForFunction(() => location.hash === '#speed=10', { timeout: 5000 });
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    const lessons = pictureDifference(await canvasPixels(page), gifPicture(desktopFile(kDesktopAnimationAt10)));
    assert.equal(lessons, '', `the lesson's picture again, against the last frame of ${kDesktopAnimationAt10}`);
  });

  test('a link with the experiment opens with it in the panel and plays it; a value out of range or no number is left out', async () => {
    const linked = await openPage(browser, laidOutViewport, '#speed=10&cart-speed=80&gravity=31&throw-speed=abc&cart-acceleration=2,5');
    try {
      await waitForStart(linked);
      assert.equal(await hash(linked), '#speed=10&cart-speed=80&cart-acceleration=2.5', 'the address keeps what it read');
      await linked.keyboard.press('e');
      assert.deepEqual(await experimentValuesShown(linked), [80, 80, 9.6, 2.5]);
      await linked.keyboard.press('Escape');
      // A fragment typed into the address sets the values at once; the rest go back to the lesson's.
      await linked.evaluate(() => { location.hash = 'speed=10&cart-speed=80'; });
      await linked.waitForFunction(() => document.getElementById('cartAccelerationEntry').value === '0', { timeout: 5000 });
      await linked.click('#run');
      await waitForRunEnabled(linked, kRunAt10);
      // The cart and the ball go on at 80 together: x = 50 + 80 x 16.7.
      assert.match(await linked.$eval('#said', (region) => region.textContent), /^16\.7 s: .* x 1386, on the cart;/);
      assert.deepEqual(linked.refused, []);
    } finally {
      await linked.close();
    }
  });

  test('by touch: the bar opens the panel, its targets are 44 CSS pixels or more, and a tap takes the lesson\'s values back', async () => {
    const touch = await openPage(browser, { width: 390, height: 844, deviceScaleFactor: 1, hasTouch: true }, '#gravity=20');
    try {
      await waitForStart(touch);
      const tap = async (selector) => {
        const box = await (await touch.$(selector)).boundingBox();
        await touch.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
      };
      await tap('#experimentButton');
      assert.ok(await panelOpen(touch));
      const sizes = await touch.$$eval('#experiment input, #experiment button', (targets) =>
        targets.map((target) => [target.id, target.getBoundingClientRect().width, target.getBoundingClientRect().height]));
      for (const [id, width, height] of sizes) assert.ok(width >= 44 && height >= 44, `${id} is ${width} x ${height}`);
      assert.deepEqual(await textsNotWhole(touch), []);
      const [frame, panel] = await touch.evaluate(() => ['frame', 'experiment'].map((id) => {
        const box = document.getElementById(id).getBoundingClientRect();
        return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
      }));
      assert.ok(frame.bottom <= panel.top + 0.5 || frame.right <= panel.left + 0.5 || panel.right <= frame.left + 0.5,
                `the frame ${JSON.stringify(frame)} and the panel ${JSON.stringify(panel)} overlap`);
      assert.equal((await experimentValuesShown(touch))[2], 20);
      await tap('#experimentLessons');
      assert.deepEqual(await experimentValuesShown(touch), kLessonsValues);
      await tap('#experimentClose');
      assert.equal(await panelOpen(touch), false);
      await touch.waitForFunction(() => location.hash === '', { timeout: 5000 });
    } finally {
      await touch.close();
    }
  });

  // Beside the frame on a wide screen, and with the data view on its other side.
  for (const [width, height] of [[1280, 800], [1920, 1080]]) {
    test(`at ${width} x ${height} the panel and the data view leave the frame its room, every text whole`, async () => {
      const wide = await openPage(browser, { width, height, deviceScaleFactor: 1 });
      try {
        await waitForStart(wide);
        await wide.keyboard.press('e');
        await wide.click('#dataToggle');
        const boxes = await wide.evaluate(() => ['frame', 'experiment', 'data'].map((id) => {
          const box = document.getElementById(id).getBoundingClientRect();
          return { left: box.left, top: box.top, right: box.right, bottom: box.bottom };
        }));
        const [frame, panel, data] = boxes;
        assert.ok(panel.right <= frame.left + 0.5 && frame.right <= data.left + 0.5, `overlap: ${JSON.stringify(boxes)}`);
        assert.deepEqual(await textsNotWhole(wide), []);
      } finally {
        await wide.close();
      }
    });
  }
});

describe('the experiment in Firefox ESR', () => {
  let browser;

  before(async () => { browser = await launchFirefox(); });
  after(async () => { await close(browser); });

  test('a link opens with its values and leaves out one out of range; the address follows the panel', async () => {
    const page = await openPage(browser, laidOutViewport, '#cart-speed=80&gravity=0.5');
    try {
      await waitForStart(page);
      assert.equal(await hash(page), '#cart-speed=80');
      await page.focus('#picture');
      await page.keyboard.press('e');
      assert.deepEqual(await experimentValuesShown(page), [80, 80, 9.6, 0]);
      await page.focus('#cartAccelerationEntry');
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => location.hash === '#cart-speed=80&cart-acceleration=-1', { timeout: 5000 });
      await page.click('#experimentLessons');
      await page.waitForFunction(() => location.hash === '', { timeout: 5000 });
      assert.deepEqual(page.refused, []);
    } finally {
      await page.close();
    }
  });
});

// The French of translations/trajectoire_fr.ts, with its no-break spaces.
const nb = '\u00a0';
const kFrenchStart = `Le chariot immobile à son point de départ, la balle posée dedans${nb}; aucune position n'est encore marquée.`;
const kFrenchLandedAt10 = `16,7${nb}s${nb}: la balle est retombée sur le chariot en x${nb}=${nb}718${nb}; 17 positions sont ` +
                          'marquées, une par seconde.';

// Every node of the page's accessibility tree, its role and name.
async function accessibleNodes(page) {
  const nodes = [];
  const walk = (node) => { nodes.push(node); (node.children ?? []).forEach(walk); };
  walk(await page.accessibility.snapshot({ interestingOnly: false }));
  return nodes;
}

describe('in French (chromium with --lang=fr)', () => {
  let browser;
  let page;
  let downloads;

  before(async () => ({ browser, page, downloads } = await openWithDownloads(['--lang=fr'])));
  after(() => closeWithDownloads({ browser, page, downloads }));

  test('names every control in French, and keeps the design\'s own texts as they are', async () => {
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    const nodes = await accessibleNodes(page);
    const names = JSON.stringify(nodes.map((n) => [n.role, n.name]));
    const named = (role, name) => nodes.some((node) => node.role === role && node.name === name);
    for (const [role, name] of [['button', 'RUN'], ['button', 'STOP'], ['button', 'QUIT'], ['button', 'SAVE'],
      ['button', 'Plein écran'], ['slider', 'mouvement au ralenti'], ['image', 'Image du lancer'],
      ['group', "Superposition d'un tir vertical et d'un mouvement horizontal uniforme"],
      // The lesson tools' bar, in the desktop's French.
      ['button', 'Référentiel du chariot'], ['button', 'Vecteurs vitesse'], ['button', 'Composantes de la vitesse'],
      ['button', 'Variation de vitesse Δv'], ['button', "Exporter l'animation dans Trajectoire-animation.gif"]]) {
      assert.ok(named(role, name), `a ${role} named ${name} in ${names}`);
    }
    assert.equal(nodes.find((node) => node.role === 'image').description, kFrenchStart);
    assert.equal(nodes.find((node) => node.role === 'slider').description,
                 `100 pas de temps par seconde simulée${nb}; plus il y en a, plus le mouvement est lent. ` +
                 'Prend effet au prochain RUN.');
  });

  test('a run says every second and the landing in French, with a decimal comma, in a live region', async () => {
    await setSpeed(page, 10);
    // Everything the live region says during the run, in order.
    await page.evaluate(() => {
      window.saidDuringRun = [];
      new MutationObserver(() => window.saidDuringRun.push(document.getElementById('said').textContent))
        .observe(document.getElementById('said'), { childList: true, characterData: true, subtree: true });
    });
    assert.equal(await page.$eval('#said', (region) => region.getAttribute('aria-live')), 'polite');
    await page.click('#run');
    await waitForRunEnabled(page, kRunAt10);
    assert.equal(await clockText(page), `16,7 s`);
    const said = await page.evaluate(() => window.saidDuringRun);
    const seconds = said.slice(0, -1).map((sentence) => Number(sentence.split(nb)[0]));
    assert.deepEqual(seconds, [...Array(17).keys()], `one sentence a second, from 0 to 16: ${JSON.stringify(said)}`);
    // At 8 s: x = 50 + 40 x 8, height = 55 + 80 x 8 - 4.8 x 8 x 8 = 387.8 from the ground, still rising.
    assert.equal(said[8], `8${nb}s${nb}: la balle est en x${nb}=${nb}370, à la hauteur 388, en montée, juste ` +
                          `au-dessus du chariot${nb}; la balle lancée depuis le point de départ est à la même hauteur.`);
    assert.equal(said.at(-1), kFrenchLandedAt10);
    assert.equal(await page.$eval('#picture', (canvas) => canvas.getAttribute('aria-description')), kFrenchLandedAt10);
  });

  test('E opens the experiment in the desktop\'s French, its values with a decimal comma', async () => {
    await page.focus('#picture');
    await page.keyboard.press('e');
    const texts = await page.evaluate(() => ['experimentTitle', 'gravityLabel', 'gravityUnit', 'experimentLessons']
      .map((id) => document.getElementById(id).textContent)
      .concat(document.getElementById('gravitySlider').getAttribute('aria-valuetext')));
    assert.deepEqual(texts, ['Expérience', 'Pesanteur', 'unités/s²', 'Revenir aux valeurs de la leçon', '9,6 unités/s²']);
    await page.keyboard.press('Escape');
  });

  test('QUIT says in French that the program has ended, with a button to start again', async () => {
    await page.click('#quit');
    assert.match(await page.$eval('#ended p', (p) => p.textContent), /^Le programme est terminé\./);
    const nodes = await accessibleNodes(page);
    assert.ok(nodes.some((node) => node.role === 'button' && node.name === 'Relancer'),
              `a button named Relancer in ${JSON.stringify(nodes.map((n) => [n.role, n.name]))}`);
  });

  test("after a run at 10, Save as CSV downloads the desktop's French bytes", async () => {
    const fresh = await openPage(browser);
    try {
      await waitForStart(fresh);
      await setSpeed(fresh, 10);
      await fresh.click('#run');
      await waitForRunEnabled(fresh, kRunAt10);
      await fresh.click('#dataToggle');
      const file = path.join(downloads, 'Trajectoire.csv');
      await fresh.click('#dataCsv');
      const saved = await waitForFile(file);
      assert.equal(saved.toString('utf8'), desktopFile(kDesktopCsvAt10French).toString('utf8'));
    } finally {
      await fresh.close();
    }
  });
});

describe('in French (Firefox ESR asking for French pages)', () => {
  test('describes the picture in French and writes the flight time with a decimal comma', async () => {
    const browser = await launchFirefox('fr-FR, fr, en-US, en');
    try {
      const page = await openPage(browser);
      await waitForStart(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
      assert.equal(await page.$eval('#said', (region) => region.textContent), kFrenchStart);
      assert.equal(await page.$eval('#picture', (canvas) => canvas.getAttribute('aria-label')), 'Image du lancer');
      assert.equal(await page.$eval('#fullScreen', (button) => button.textContent), 'Plein écran');
      await setSpeed(page, 10);
      await page.click('#run');
      await waitForRunEnabled(page, kRunAt10);
      assert.equal(await clockText(page), '16,7 s');
      assert.equal(await page.$eval('#said', (region) => region.textContent), kFrenchLandedAt10);
      assert.deepEqual(page.refused, []);
    } finally {
      await close(browser);
    }
  });
});

describe('the language chosen from the browser\'s languages', () => {
  test('is the first the translations have, English where none is', async () => {
    const browser = await launch();
    try {
      const page = await openPage(browser);
      await waitForStart(page);
      const cases = [
        [['fr-CA', 'en'], 'fr'], [['de-DE', 'fr'], 'fr'], [['en-GB', 'fr'], 'en'], [['de', 'es'], 'en'],
        [['FR_be'], 'fr'], [[], 'en'],
      ];
      for (const [languages, expected] of cases) {
        assert.equal(await page.evaluate((list) => ChoosePageLanguage(list), languages), expected,
                     `for ${JSON.stringify(languages)}`);
      }
    } finally {
      await close(browser);
    }
  });
});

describe('a screen of two device pixels a pixel', () => {
  test('gets a picture of twice as many pixels each way, shown at the laid-out size', async () => {
    const browser = await launch();
    try {
      const page = await openPage(browser, { ...laidOutViewport, deviceScaleFactor: 2 });
      await waitForStart(page);
      const shown = await page.$eval('#picture', (canvas) => [canvas.width, canvas.height, canvas.clientWidth, canvas.clientHeight]);
      assert.deepEqual(shown, [1514, 862, 757, 431]);
      assert.equal((await canvasPixels(page)).data.length, 1514 * 862 * 4);
    } finally {
      await close(browser);
    }
  });
});

describe('a start that fails', () => {
  // Browsers that refuse to compile the program, as one short of memory or under a policy would,
  // or that cannot unpack it, as one older than DecompressionStream.
  const failures = [
    ['WebAssembly refused', () => { WebAssembly.instantiate = () => Promise.reject(new Error('refused by the test')); }],
    ['no DecompressionStream', () => { delete window.DecompressionStream; }],
  ];
  for (const [name, fault] of failures) {
    test(`(${name}) says so in a sentence that names WebAssembly, not a blank page`, async () => {
      const browser = await launch();
      try {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(fault);
        await page.goto(pageUrl);
        await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 10000 });
        const message = await page.$eval('#message', (p) => p.textContent);
        assert.match(message, /could not start.*WebAssembly/);
        assert.ok(await page.$eval('#window', (box) => box.classList.contains('hidden')), 'no frame without a program');
      } finally {
        await close(browser);
      }
    });
  }

  test('says so in French where the browser asks for French, with the reason the browser gave', async () => {
    const browser = await launch(['--lang=fr']);
    try {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(() => {
        WebAssembly.instantiate = () => Promise.reject(new Error('refused by the test'));
      });
      await page.goto(pageUrl);
      await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 10000 });
      assert.match(await page.$eval('#message', (p) => p.textContent),
                   /^Le programme n'a pas pu démarrer dans ce navigateur\u00a0: son WebAssembly a échoué \(.*refused by the test/);
    } finally {
      await close(browser);
    }
  });
});

describe('a browser without WebAssembly', () => {
  test('is told so in a sentence that names WebAssembly, not shown a blank page', async () => {
    // V8 without its compilers has no WebAssembly, as where a policy turns JavaScript's JIT off.
    // (--noexpose_wasm no longer takes WebAssembly away in this chromium.)
    const browser = await launch(['--js-flags=--jitless']);
    try {
      const page = await openPage(browser);
      await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 10000 });
      const message = await page.$eval('#message', (p) => p.textContent);
      assert.match(message, /WebAssembly/);
      assert.ok(await page.$eval('#message', (p) => p.getBoundingClientRect().height > 0), 'the sentence shows');
      assert.deepEqual(page.refused, []);
    } finally {
      await close(browser);
    }
  });

  test('is told so in French where the browser asks for French', async () => {
    const browser = await launch(['--js-flags=--jitless', '--lang=fr']);
    try {
      const page = await openPage(browser);
      await page.waitForFunction(() => document.getElementById('message').textContent !== '', { timeout: 10000 });
      assert.match(await page.$eval('#message', (p) => p.textContent),
                   /^Ce navigateur ne peut pas ouvrir cette page\u00a0: il n'a pas WebAssembly/);
    } finally {
      await close(browser);
    }
  });
});
