// The page's figures in Debian's headless Chromium, each the median of interleaved rounds:
// the size of the .wasm and .js (raw and gzip), navigation start to the first present less
// the reader's 300 ms pause, one page with its picture against the native page benchmark (the
// same page and the same drawing, to the viewer's wait, checked to have drawn it), and
// the idle tab's CPU time over 10 s on the main menu.
//
//   node web_bench.mjs WEB_BUILD_DIR NATIVE_PAGE_BENCH [ROUNDS]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch } from '../../tests/browser/shots.mjs';
import { serve } from '../../tests/browser/static_server.mjs';
import { gzipSize, median } from './figures.mjs';

const [webBuild, nativeBench, roundsArg = '5'] = process.argv.slice(2);
if (!webBuild || !nativeBench) {
  console.error('usage: web_bench.mjs WEB_BUILD_DIR NATIVE_PAGE_BENCH [ROUNDS]');
  process.exit(2);
}
const rounds = Number(roundsArg);
const site = path.join(webBuild, 'site');
const pictures = [8, 10];
const idleSeconds = 10;

// Sizes.
const kb = (n) => (n / 1024).toFixed(1) + ' KB';
let rawTotal = 0, gzipTotal = 0;
for (const f of ['qrx09.wasm', 'qrx09.js']) {
  const bytes = fs.readFileSync(path.join(site, f));
  const gz = gzipSize(bytes);
  rawTotal += bytes.length;
  gzipTotal += gz;
  console.log(`size ${f}: ${kb(bytes.length)} raw, ${kb(gz)} gzip`);
}
console.log(`size together: ${kb(rawTotal)} raw, ${kb(gzipTotal)} gzip (goal: under 400 KB gzip)`);

// CPU seconds of this program's child processes (the browser and its helpers).
function treeCpuSeconds() {
  const parent = new Map(), cpu = new Map();
  for (const d of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(d)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${d}/stat`, 'utf8');
      const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parent.set(Number(d), Number(f[1]));
      cpu.set(Number(d), Number(f[11]) + Number(f[12]));
    } catch { /* gone */ }
  }
  let ticks = 0;
  for (const [pid, t] of cpu) {
    for (let p = pid; p > 1; p = parent.get(p) || 0) {
      if (p === process.pid && pid !== process.pid) { ticks += t; break; }
    }
  }
  return ticks / 100;
}

function nativePageMs() {
  const out = execFileSync(nativeBench, ['--benchmark_format=json', '--benchmark_filter=BM_page_with_picture'], { encoding: 'utf8' });
  const result = {};
  for (const b of JSON.parse(out).benchmarks) {
    if (!b.name.startsWith('BM_page_with_picture/')) continue;
    const picture = Number(b.name.split('/')[1]);
    result[picture] = b.time_unit === 'us' ? b.real_time / 1000 : b.real_time; // in ms
  }
  return result;
}

const browser = await launch('/usr/bin/chromium');
const server = await serve(webBuild, { extra: { '/site/qrx#09.exe': path.join(site, 'sample', 'qrx#09.exe') } });
const startup = [], idleCpu = [], idleMain = [], idleBlank = [], ratio = { 8: [], 10: [] }, webMs = { 8: [], 10: [] },
  nativeMs = { 8: [], 10: [] };
try {
  for (let r = 0; r < rounds; ++r) {
    // The page on a content file beside it: from navigation start to the first present.
    const context = await browser.newContext({ viewport: { width: 800, height: 600 } });
    const page = await context.newPage();
    await page.goto(server.url + 'site/index.html');
    await page.waitForFunction(() => window.qrxPage && window.qrxPage.settled(), null, { timeout: 30000 });
    startup.push((await page.evaluate(() => window.qrxPage.presents[0])) - 300);

    // Idle on the main menu, after a second for the browser to settle too.
    await new Promise((res) => setTimeout(res, 1000));
    const cdp = await context.newCDPSession(page);
    await cdp.send('Performance.enable');
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
    const t0 = await task(), c0 = treeCpuSeconds(), w0 = Date.now();
    await new Promise((res) => setTimeout(res, idleSeconds * 1000));
    const t1 = await task(), c1 = treeCpuSeconds(), wall = (Date.now() - w0) / 1000;
    idleMain.push(100 * (t1 - t0) / wall);
    idleCpu.push(100 * (c1 - c0) / wall);
    await context.close();

    // The same browser with a blank page, for the floor the tab idles above.
    const blank = await browser.newPage();
    await blank.setContent('<canvas width="640" height="480"></canvas>');
    await new Promise((res) => setTimeout(res, 1000));
    const b0 = treeCpuSeconds(), bw0 = Date.now();
    await new Promise((res) => setTimeout(res, idleSeconds * 1000));
    idleBlank.push(100 * (treeCpuSeconds() - b0) / ((Date.now() - bw0) / 1000));
    await blank.close();

    // One page with its picture, in the browser and natively, one after the other.
    const native = nativePageMs();
    const bench = await browser.newPage();
    await bench.goto(server.url + 'bench-site/bench.html');
    await bench.waitForFunction(() => window.benchReady === true, null, { timeout: 30000 });
    // Each figure: the page drawn again and again for a quarter of a second (after a warm-up),
    // then checked: every drawing reached the viewer's wait, and the frame shows the picture.
    for (const p of pictures) {
      const draw = (leastMs) => bench.evaluate(([picture, least]) =>
        Module.ccall('bench_page', 'number', ['number', 'number'], [picture, least]), [p, leastMs]);
      await draw(50);
      const ms = await draw(250);
      if (ms === -1) throw new Error(`the bench page found no content file or no page with picture ${p}`);
      if (ms < 0) throw new Error(`the page with picture ${p} was not drawn whole`);
      webMs[p].push(ms);
      nativeMs[p].push(native[p]);
      ratio[p].push(ms / native[p]);
    }
    await bench.close();
  }
} finally {
  server.close();
  await browser.close();
}

console.log(`start-up: navigation start to the first present less the 300 ms pause: ${median(startup).toFixed(0)} ms (goal: under 300 ms; rounds ${startup.map((v) => v.toFixed(0)).join(' ')})`);
for (const p of pictures) {
  console.log(`page with picture ${p}: browser ${median(webMs[p]).toFixed(2)} ms, native ${median(nativeMs[p]).toFixed(2)} ms, ratio ${median(ratio[p]).toFixed(2)}x (goal: at most 3x)`);
}
console.log(`idle on the main menu over ${idleSeconds} s: ${median(idleCpu).toFixed(2)}% of a core for the whole browser, ${median(idleMain).toFixed(2)}% on the tab's main thread (goal: under 2%); a blank page ${median(idleBlank).toFixed(2)}%`);
