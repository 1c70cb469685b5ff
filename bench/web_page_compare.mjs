// Two builds of the page side by side in Debian's headless Chromium, in interleaved rounds:
// the gzip size of the reader (.wasm and .js) and of the page's own files, and from navigation
// start to the first present less the reader's 300 ms pause, on a laptop's window and on a
// phone's (390×844, touch, the CPU slowed 4 times through the DevTools protocol). Each site
// reads a content file beside its page, so the reader starts at once. Medians, and the
// ratio of the second site's median to the first's.
//
//   node bench/web_page_compare.mjs SITE_BEFORE SITE_AFTER [ROUNDS]
import fs from 'node:fs';
import path from 'node:path';
import { launch } from '../tests/browser/shots.mjs';
import { serve } from '../tests/browser/static_server.mjs';
import { gzipSize, median } from './web/figures.mjs';

const [before, after, roundsArg = '7'] = process.argv.slice(2);
if (!before || !after) {
  console.error('usage: web_page_compare.mjs SITE_BEFORE SITE_AFTER [ROUNDS]');
  process.exit(2);
}
const sites = { before: path.resolve(before), after: path.resolve(after) };
const rounds = Number(roundsArg);
const gzip = (dir, names) => names.filter((n) => fs.existsSync(path.join(dir, n)))
  .reduce((sum, n) => sum + gzipSize(fs.readFileSync(path.join(dir, n))), 0);

for (const [name, dir] of Object.entries(sites)) {
  const own = fs.readdirSync(dir).filter((f) => /\.(html|js|css)$/.test(f) && f !== 'qrx09.js');
  console.log(`${name}: reader ${(gzip(dir, ['qrx09.wasm', 'qrx09.js']) / 1024).toFixed(1)} KB gzip, ` +
    `page's own files (${own.join(' ')}) ${(gzip(dir, own) / 1024).toFixed(1)} KB gzip`);
}

const profiles = {
  laptop: { context: { viewport: { width: 1366, height: 768 } }, cpu: 1 },
  phone: { context: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }, cpu: 4 },
};
const browser = await launch('/usr/bin/chromium');
const servers = {};
for (const [name, dir] of Object.entries(sites)) {
  servers[name] = await serve(dir, { extra: { '/qrx#09.exe': path.join(dir, 'sample', 'qrx#09.exe') } });
}
const times = {};
try {
  for (let r = 0; r < rounds; ++r) {
    for (const [profile, p] of Object.entries(profiles)) {
      for (const name of r % 2 ? ['after', 'before'] : ['before', 'after']) {
        const context = await browser.newContext(p.context);
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: p.cpu });
        await page.goto(servers[name].url + 'index.html');
        await page.waitForFunction(() => window.qrxPage && window.qrxPage.settled(), null, { timeout: 60000 });
        const key = `${profile} ${name}`;
        (times[key] ||= []).push((await page.evaluate(() => window.qrxPage.presents[0])) - 300);
        await context.close();
      }
    }
  }
} finally {
  for (const s of Object.values(servers)) s.close();
  await browser.close();
}
for (const profile of Object.keys(profiles)) {
  const b = median(times[`${profile} before`]), a = median(times[`${profile} after`]);
  console.log(`first present less the pause, ${profile} (CPU ×${profiles[profile].cpu}): ` +
    `before ${b.toFixed(0)} ms, after ${a.toFixed(0)} ms, ratio ${(a / b).toFixed(2)} ` +
    `(rounds: ${times[`${profile} before`].map((v) => v.toFixed(0)).join(' ')} / ` +
    `${times[`${profile} after`].map((v) => v.toFixed(0)).join(' ')})`);
}
