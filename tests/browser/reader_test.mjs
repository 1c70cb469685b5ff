// The page in Debian's headless Chromium against `qrx09-tool play`: after every step of a tour
// the canvas holds exactly the headless shot's pixels, the downloaded save is the headless
// run's file, the panel's farewell is the headless console output, and the restart button
// brings the main menu back; the next visit's save takes the next number. Then the page reads
// a content file dropped beside it at once, gives the adapter failure's texts without a 2D
// canvas, and names a wrong size as `qrx09-tool check` does.
//
//   node reader_test.mjs SITE_DIR QRX09_TOOL [CHROMIUM]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { serve } from './static_server.mjs';
import {
  canvasRgba, difference, expectedRgba, launch, offsetFor, playHeadless, settled, testRun,
} from './shots.mjs';

// Nothing here may be missing: a missing piece fails the test.
const run = testRun('browser', [['the page', 'index.html'], ['the reader', 'qrx09.wasm'],
  ['the sample issue', path.join('sample', 'qrx#09.exe')]]);
const { site, tool, browserPath, fail, failures } = run;

// Each step: what the user does, as a headless script line and in the browser.
const steps = [
  { name: 'start-up: the main menu', script: [] },
  { name: 'Enter: the information menu', script: ['key Enter'], keys: ['Enter'] },
  { name: 'Down in the information menu', script: ['key Down'], keys: ['ArrowDown'] },
  { name: 'Esc: back to the main menu', script: ['key Esc'], keys: ['Escape'] },
  { name: 'Down twice', script: ['key Down', 'key Down'], keys: ['ArrowDown', 'ArrowDown'] },
  { name: 'Enter: a text', script: ['key Enter'], keys: ['Enter'] },
  { name: 'PgDn: the page with a picture', script: ['key PgDn'], keys: ['PageDown'] },
  { name: 'left click on the right edge', script: ['click 630 250'], click: [630, 250, 'left'] },
  { name: 'right click on Back: the first page', script: ['click 20 456 right'], click: [20, 456, 'right'] },
  { name: 'right click on Next: the last page', script: ['click 90 456 right'], click: [90, 456, 'right'] },
  { name: 'Left key: a page back', script: ['key Left'], keys: ['ArrowLeft'] },
  { name: 'F1: the help page', script: ['key F1'], keys: ['F1'] },
  { name: 'a key leaves the help page', script: ['key Space'], keys: [' '] },
  { name: 's: the text saved', script: ['key s'], keys: ['s'], save: true },
  { name: 'F10: the farewell', script: ['key F10'], keys: ['F10'], farewell: true },
];

const work = run.files.work, headlessDir = run.files.headless;

// The headless run: a dump after every step but the last.
fs.writeFileSync(path.join(work, 'empty.txt'), '');
let headlessConsole;
try {
  headlessConsole = playHeadless(tool, headlessDir, work, 'expected', steps);
} catch (e) {
  fail(`qrx09-tool play failed: ${e.message}`);
}
const savedFiles = fs.readdirSync(headlessDir).filter((f) => /^QRX#9_\d+\.txt$/.test(f));
if (savedFiles.length !== 1) fail(`the headless run saved ${savedFiles.length} files`);

const browser = await launch(browserPath);
const server = await serve(site, { extra: {} });
try {
  const context = await browser.newContext({ acceptDownloads: true, viewport: { width: 800, height: 600 } });
  const page = await context.newPage();
  page.on('pageerror', (e) => failures.push('page error: ' + e.message));
  await page.goto(server.url + 'index.html');
  // No content file beside the page: the start panel offers the sample.
  await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  await page.click('#sample');
  const box = await page.locator('#screen').boundingBox({ timeout: 30000 }).catch(() => null);

  for (let i = 0; i < steps.length; ++i) {
    const s = steps[i];
    const download = s.save ? page.waitForEvent('download', { timeout: 30000 }) : null;
    for (const k of s.keys || []) await page.keyboard.press(k);
    if (s.click) {
      // The canvas is scaled to the window, here not by a whole multiple.
      const b = box || (await page.locator('#screen').boundingBox());
      await page.mouse.click(b.x + offsetFor(s.click[0], b.width, 640),
        b.y + offsetFor(s.click[1], b.height, 480), { button: s.click[2] });
    }
    if (s.farewell) {
      await page.waitForFunction(() => window.qrxPage.state === 'ended', null, { timeout: 30000 });
      const shown = await page.locator('#console').textContent();
      if (shown !== headlessConsole.replace(/\0/g, ' ')) {
        failures.push(`${s.name}: the panel shows ${JSON.stringify(shown)}, the headless console ${JSON.stringify(headlessConsole)}`);
      }
      if (await page.locator('#screen').isVisible()) failures.push('the canvas is still shown after the farewell');
      if (!(await page.locator('#restart').isVisible())) failures.push('no restart button after the farewell');
      // The button starts the reader again, on its main menu.
      await page.click('#restart');
      await settled(page);
      if (!(await canvasRgba(page)).equals(expectedRgba(path.join(work, 'expected_0.raw')))) {
        failures.push('after the restart the page does not show the main menu');
      }
      continue;
    }
    await settled(page);
    const shown = await canvasRgba(page);
    const expected = expectedRgba(path.join(work, `expected_${i}.raw`));
    const d = difference(shown, expected);
    if (d) {
      fs.writeFileSync(path.join(work, `shown_${i}.rgba`), shown);
      failures.push(`step ${i} (${s.name}): ${d.count} pixels differ from the headless shot, the first at (${d.x}, ${d.y})`);
      run.files.keep = true;
      break;
    }
    if (download) {
      const d = await download;
      const bytes = fs.readFileSync(await d.path());
      const want = fs.readFileSync(path.join(headlessDir, savedFiles[0]));
      if (d.suggestedFilename() !== savedFiles[0]) failures.push(`the download is named ${d.suggestedFilename()}, not ${savedFiles[0]}`);
      if (!bytes.equals(want)) failures.push(`the downloaded save (${bytes.length} bytes) differs from the headless run's (${want.length} bytes)`);
    }
  }
  // The next visit's save takes the next number: the saved texts persist in IndexedDB.
  const visit = await context.newPage();
  await visit.goto(server.url + 'index.html');
  await visit.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  await visit.click('#sample');
  await settled(visit);
  for (const k of ['ArrowDown', 'ArrowDown', 'Enter']) await visit.keyboard.press(k);
  await settled(visit);
  const second = visit.waitForEvent('download', { timeout: 30000 });
  await visit.keyboard.press('s');
  const secondName = (await second).suggestedFilename();
  if (secondName !== 'QRX#9_2.txt') failures.push(`the next visit saved as ${secondName}, not QRX#9_2.txt`);
  await context.close();

  // A content file beside the page is read at once, without the start panel.
  const beside = await serve(site, { extra: { '/qrx#09.exe': path.join(site, 'sample', 'qrx#09.exe') } });
  try {
    const p = await browser.newPage({ viewport: { width: 800, height: 600 } });
    await p.goto(beside.url + 'index.html');
    await settled(p);
    if (await p.locator('#start').isVisible()) failures.push('the start panel shows although a content file is beside the page');
    const shown = await canvasRgba(p);
    if (!shown.equals(expectedRgba(path.join(work, 'expected_0.raw')))) failures.push('the content file beside the page does not start as the sample does');
    await p.close();
  } finally {
    beside.close();
  }

  // Without a 2D canvas the adapter check fails: its texts in the panel, a key ends the run.
  const noAdapter = execFileSync(tool, ['play', '--adapter', '0', path.join(work, 'empty.txt')],
    { cwd: headlessDir, encoding: 'utf8', timeout: 60000 });
  const bare = await browser.newPage();
  await bare.addInitScript(() => { HTMLCanvasElement.prototype.getContext = () => null; });
  await bare.goto(server.url + 'index.html');
  await bare.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  await bare.click('#sample');
  await bare.waitForFunction(() => document.getElementById('console').textContent.endsWith('gombot...'));
  await bare.keyboard.press('Enter');
  await bare.waitForFunction(() => window.qrxPage.state === 'ended');
  const bareText = await bare.locator('#console').textContent();
  if (bareText !== noAdapter) failures.push(`without a canvas the panel shows ${JSON.stringify(bareText)}, the headless run ${JSON.stringify(noAdapter)}`);
  await bare.close();

  // A file of the wrong size is still read, and the panel names its size as check does.
  const short = path.join(work, 'qrx#09.exe');
  fs.writeFileSync(short, fs.readFileSync(path.join(site, 'sample', 'qrx#09.exe')).subarray(0, 700000));
  let checkWords = '';
  try {
    execFileSync(tool, ['check', short], { encoding: 'utf8' });
  } catch (e) {
    checkWords = e.stdout.split('\n')[0].replace(short, 'qrx#09.exe');
  }
  const p = await browser.newPage();
  await p.goto(server.url + 'index.html');
  await p.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  await p.setInputFiles('#pick', short);
  await p.waitForFunction(() => window.qrxPage.state !== 'start');
  const note = await p.locator('#size-note').textContent();
  if (note !== checkWords) failures.push(`for a short file the page says ${JSON.stringify(note)}, check says ${JSON.stringify(checkWords)}`);
  await p.close();
} finally {
  server.close();
  await browser.close();
}

run.finish(`${steps.length} steps match the headless run`);
