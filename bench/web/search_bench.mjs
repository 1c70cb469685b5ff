// The search's figures in Debian's headless Chromium, each the median of interleaved rounds:
// the first use of the box (loading the search module and building the index from the sample),
// building the index again, one query, each beside the same in the native search benchmark
// (bench/search_bench), and the size of what the search adds to the page (raw and gzip).
//
//   node search_bench.mjs SITE_DIR NATIVE_SEARCH_BENCH [ROUNDS]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { launch } from '../../tests/browser/shots.mjs';
import { serve } from '../../tests/browser/static_server.mjs';
import { gzipSize, median } from './figures.mjs';

const [site, nativeBench, roundsArg = '9'] = process.argv.slice(2);
if (!site || !nativeBench) {
  console.error('usage: search_bench.mjs SITE_DIR NATIVE_SEARCH_BENCH [ROUNDS]');
  process.exit(2);
}
const rounds = Number(roundsArg);
const query = 'diákokról';

for (const f of ['qrx09-search.js', 'search.js', 'search.css', 'saved.js', 'saved.css']) {
  const bytes = fs.readFileSync(path.join(site, f));
  console.log(`${f.padEnd(16)} ${String(bytes.length).padStart(8)} bytes, gzip ${gzipSize(bytes)}`);
}

const browser = await launch('/usr/bin/chromium');
const server = await serve(site, { extra: {} });
const first = [], build = [], find = [];
try {
  for (let r = 0; r < rounds; ++r) {
    const page = await browser.newPage();
    await page.goto(server.url + 'index.html');
    await page.waitForFunction(() => window.qrxPage && window.qrxPage.state === 'start');
    await page.click('#sample');
    await page.waitForFunction(() => window.qrxPage.settled(), null, { timeout: 30000 });
    const t = await page.evaluate(async (q) => {
      const start = performance.now();
      const m = await window.qrxSearch.module();
      window.qrxSearch.fromIssue(m, window.qrxPage.issue);
      const firstUse = performance.now() - start;
      window.qrxSearch.fromIssue(m, window.qrxPage.issue);
      const again = window.qrxSearch.timings.build;
      const queries = [];
      for (let i = 0; i < 9; ++i) {
        window.qrxSearch.find(m, q);
        queries.push(window.qrxSearch.timings.query);
      }
      queries.sort((a, b) => a - b);
      return { firstUse, again, query: queries[4] };
    }, query);
    first.push(t.firstUse);
    build.push(t.again);
    find.push(t.query);
    await page.close();
  }
} finally {
  server.close();
  await browser.close();
}

const report = JSON.parse(execFileSync(nativeBench, ['--benchmark_repetitions=5',
  '--benchmark_format=json', '--benchmark_filter=build|query'], { encoding: 'utf8' }));
const nativeMedian = (name) => {
  const b = report.benchmarks.find((x) => x.run_name === name && x.aggregate_name === 'median');
  return b.real_time * (b.time_unit === 'us' ? 1e-3 : b.time_unit === 'ns' ? 1e-6 : 1);
};
const nb = nativeMedian('build/sample'), nq = nativeMedian('query/sample');
console.log(`first use (module and index) ${median(first).toFixed(1)} ms, ${(median(first) / 1000).toFixed(3)} of a second`);
console.log(`index build  ${median(build).toFixed(1)} ms   native ${nb.toFixed(1)} ms   ratio ${(median(build) / nb).toFixed(2)}`);
console.log(`one query    ${median(find).toFixed(2)} ms   native ${nq.toFixed(3)} ms   ratio ${(median(find) / nq).toFixed(2)}`);
