// The export's pages on a narrow screen, in headless Chromium from file://: at 320 CSS pixels
// nothing is cut and the page never scrolls sideways; long lines (dot leaders too) wrap, while
// drawings keep their lines and scroll sideways in their own block; a picture of the site
// moves between the lines, scaled to the width, and lies over its cells again on a wide
// screen. Usage: node reflow_check.js SITE_DIR BOOK_DIR [SHOTS_DIR]
'use strict';
const path = require('path');
const { pathToFileURL } = require('url');
const { chromium } = require(path.join(__dirname, '..', 'browser', 'node_modules', 'playwright-core'));

const [site, book, shots] = process.argv.slice(2);
if (!site || !book) {
    console.error('usage: node reflow_check.js SITE_DIR BOOK_DIR [SHOTS_DIR]');
    process.exit(2);
}

function measure() {
    const width = document.documentElement.clientWidth;
    const out = {
        width,
        pageWidth: document.documentElement.scrollWidth,
        cut: [],
        wrapped: 0,
        leaders: [],
        drawings: [],
        pictures: [],
        strong: document.querySelectorAll('pre.lines strong').length,
    };
    for (const pre of document.querySelectorAll('pre.lines')) {
        if (pre.scrollWidth > pre.clientWidth + 1) out.cut.push(pre.textContent.slice(0, 40));
        for (const line of pre.querySelectorAll(':scope > span[id]')) {
            const rows = new Set([...line.getClientRects()].map(r => Math.round(r.top))).size;
            if (rows > 1) ++out.wrapped;
            if (/\.{8}/.test(line.textContent)) {
                const box = line.getBoundingClientRect();
                out.leaders.push({ rows, right: box.right, limit: pre.getBoundingClientRect().right + 1 });
            }
        }
    }
    for (const pre of document.querySelectorAll('pre.drawing'))
        out.drawings.push({
            whiteSpace: getComputedStyle(pre).whiteSpace,
            scrolls: pre.scrollWidth > pre.clientWidth,
            right: pre.getBoundingClientRect().right,
        });
    for (const img of document.querySelectorAll('.sheet img, p.picture img')) {
        const box = img.getBoundingClientRect();
        out.pictures.push({ position: getComputedStyle(img).position, left: box.left, right: box.right, width: box.width });
    }
    return out;
}

async function main() {
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
    const failures = [];
    const check = (ok, words) => { if (!ok) failures.push(words); };
    const narrow = await browser.newPage({ viewport: { width: 320, height: 640 } });
    const wide = await browser.newPage({ viewport: { width: 1024, height: 768 } });
    const pages = [
        ['site', path.join(site, 'info-6.html')], ['site', path.join(site, 'info-8.html')],
        ['site', path.join(site, 'article-9.html')],
        ['book', path.join(book, 'EPUB', 'text', 'info-6.xhtml')],
        ['book', path.join(book, 'EPUB', 'text', 'info-8.xhtml')],
        ['book', path.join(book, 'EPUB', 'text', 'article-9.xhtml')],
    ];
    for (const [kind, file] of pages) {
        const name = `${kind} ${path.basename(file)}`;
        await narrow.goto(pathToFileURL(file).href);
        const m = await narrow.evaluate(measure);
        if (shots) await narrow.screenshot({ path: path.join(shots, `${kind}-${path.basename(file)}.png`), fullPage: false });
        check(m.pageWidth <= m.width, `${name}: the page is ${m.pageWidth} px wide at ${m.width}`);
        check(m.cut.length === 0, `${name}: lines cut off: ${m.cut.join(' | ')}`);
        check(m.wrapped > 0, `${name}: no long line wraps`);
        for (const l of m.leaders)
            check(l.right <= l.limit, `${name}: a dot leader runs past the edge (${l.right} > ${l.limit})`);
        for (const d of m.drawings) {
            check(d.whiteSpace === 'pre', `${name}: a drawing wraps (${d.whiteSpace})`);
            check(d.right <= m.width, `${name}: a drawing's block is wider than the screen`);
        }
        for (const p of m.pictures) {
            check(p.position === 'static', `${name}: a picture is not between the lines (${p.position})`);
            check(p.left >= 0 && p.right <= m.width + 0.5, `${name}: a picture is not scaled to the width`);
        }
        if (path.basename(file).startsWith('info-6')) {
            check(m.leaders.length > 0 && m.leaders.some(l => l.rows > 1), `${name}: no dot leader wraps`);
        }
        if (path.basename(file).startsWith('article-9')) {
            check(m.drawings.some(d => d.scrolls), `${name}: no drawing scrolls sideways`);
            check(m.strong > 0, `${name}: no highlight as <strong>`);
        }
        if (path.basename(file).startsWith('info-8')) check(m.pictures.length > 0, `${name}: no picture`);
        if (kind === 'site' && path.basename(file).startsWith('info-8')) {
            await wide.goto(pathToFileURL(file).href);
            const w = await wide.evaluate(measure);
            check(w.pictures.length > 0 && w.pictures.every(p => p.position === 'absolute'),
                  `${name}: on a wide screen a picture does not lie over its cells`);
        }
    }
    await browser.close();
    if (failures.length) {
        for (const f of failures) console.error('FAIL: ' + f);
        process.exit(1);
    }
    console.log(`ok: ${pages.length} pages at 320 px`);
}

main().catch(e => {
    console.error(e);
    process.exit(1);
});
