// What the browser tests share: the headless run's dumps as RGBA, the canvas's RGBA, the
// comparison of the two, waiting for the reader to settle, and Debian's Chromium.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

// A browser test's run, under the test's name `who` ("screens" says "screens test: ..."):
// SITE_DIR QRX09_TOOL [CHROMIUM] from the command line, resolved, each checked to be there with
// the site's files in `needs` ([what, path in the site] pairs); its scratch folder `files`;
// `fail`, which ends the run with a message; `check` and `failures`, which gather what went
// wrong; and `finish`, which reports that (the scratch folder kept for a look) or what passed.
export function testRun(who, needs) {
  const [site, tool, browserPath = '/usr/bin/chromium'] = process.argv.slice(2).map((a) => path.resolve(a));
  const fail = (message) => {
    console.error(`${who} test: ${message}`);
    process.exit(1);
  };
  if (!site || !tool) fail(`usage: ${path.basename(process.argv[1])} SITE_DIR QRX09_TOOL [CHROMIUM]`);
  for (const [what, p] of [...needs.map(([w, f]) => [w, path.join(site, f)]), ['qrx09-tool', tool],
    ['chromium', browserPath]]) {
    if (!fs.existsSync(p)) fail(`${what} is missing: ${p}`);
  }
  const failures = [];
  const files = scratch(site, who);
  return {
    site, tool, browserPath, fail, failures, files,
    check: (ok, message) => { if (!ok) failures.push(message); },
    finish(passed) {
      if (failures.length) {
        files.keep = true;
        fail(failures.join('\n'));
      }
      console.log(`${who} test: ${passed}`);
    },
  };
}

// A test's scratch folder, removed at the end unless `keep` is set (a failure keeps it for a
// look), with a folder `headless` that holds the site's sample for the headless runs.
export function scratch(site, who) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), `qrx09-${who}-`));
  const s = { work, headless: path.join(work, 'headless'), keep: false };
  process.on('exit', () => {
    if (s.keep) console.error(`${who} test: files kept in ${work}`);
    else fs.rmSync(work, { recursive: true, force: true });
  });
  fs.mkdirSync(s.headless);
  fs.copyFileSync(path.join(site, 'sample', 'qrx#09.exe'), path.join(s.headless, 'qrx#09.exe'));
  return s;
}

// Runs `qrx09-tool play` in `dir` (which holds the content file) over the steps' script lines,
// with a dump after each step named `${prefix}_${i}.raw` in `work`; returns the console output.
// Steps marked `farewell` get no dump.
export function playHeadless(tool, dir, work, prefix, steps) {
  const script = [];
  steps.forEach((s, i) => {
    script.push(...s.script);
    if (!s.farewell) script.push(`dump ${path.join(work, `${prefix}_${i}.raw`)}`);
  });
  const file = path.join(work, `${prefix}.txt`);
  fs.writeFileSync(file, script.join('\n') + '\n');
  return execFileSync(tool, ['play', file], { cwd: dir, encoding: 'utf8', timeout: 120000 });
}

// 307200 indices, then 768 six-bit palette bytes, shown as RGBA with colour_8bit.
export function expectedRgba(file) {
  const raw = fs.readFileSync(file);
  const pal = raw.subarray(307200);
  const out = Buffer.alloc(307200 * 4);
  for (let i = 0; i < 307200; ++i) {
    for (let c = 0; c < 3; ++c) {
      const v = pal[raw[i] * 3 + c];
      out[i * 4 + c] = (v << 2) | (v >> 4);
    }
    out[i * 4 + 3] = 255;
  }
  return out;
}

// The canvas's RGBA bytes, carried out of the page as base64.
export async function canvasRgba(page) {
  const base64 = await page.evaluate(() => {
    const data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 640, 480).data;
    return new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result.slice(reader.result.indexOf(',') + 1));
      reader.readAsDataURL(new Blob([data]));
    });
  });
  return Buffer.from(base64, 'base64');
}

// How many pixels differ, and where the first is; null when none does.
export function difference(a, b) {
  let count = 0, first = -1;
  for (let i = 0; i < 307200; ++i) {
    if (a.readUInt32LE(i * 4) !== b.readUInt32LE(i * 4)) {
      if (first < 0) first = i;
      ++count;
    }
  }
  return count ? { count, x: first % 640, y: Math.floor(first / 640) } : null;
}

// Mouse and touch events come on whole CSS pixels: the first whole offset into a canvas of
// `size` CSS pixels for its `length` screen pixels that lands on screen pixel `x`, or the
// nearest when the canvas is smaller than the screen and x falls between two offsets.
export function offsetFor(x, size, length) {
  for (let c = Math.floor(x * size / length); c <= Math.ceil((x + 1) * size / length); ++c) {
    if (Math.floor(c * length / size) === x) return c;
  }
  return Math.round((x + 0.5) * size / length);
}

// The screen pixel under offset `c` into such a canvas.
export const pixelAt = (c, size, length) => Math.min(length - 1, Math.floor(c * length / size));

export async function settled(page) {
  await page.waitForFunction(() => window.qrxPage && window.qrxPage.settled(), null,
    { timeout: 30000 });
}

// The page at `url` on its start panel, the sample opened and the reader settled on its menu.
export async function openSample(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
  await page.click('#sample');
  await settled(page);
}

// What axe-core finds wrong with the page as it is, one line a violation.
const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
export async function axeViolations(page) {
  await page.addScriptTag({ path: axePath });
  return page.evaluate(async () => (await axe.run(document)).violations
    .map((v) => `${v.id} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`));
}

export function launch(browserPath) {
  const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
  return chromium.launch({ executablePath: browserPath, headless: true, args });
}
