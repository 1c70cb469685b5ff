// Checks an exported web site in headless Chromium: every page and what it links or shows
// resolves, every picture laid into a page covers no character of its text, and every page
// says it is Hungarian. Usage: node site_check.js BASE_URL (the site's folder, served).
'use strict';
const { chromium } = require('playwright-core');

const base = process.argv[2];
if (!base) {
    console.error('usage: node site_check.js BASE_URL');
    process.exit(2);
}

// The boxes of the pictures in a page's sheets, and of the characters they cover.
function overlaps() {
    const found = [];
    for (const sheet of document.querySelectorAll('.sheet')) {
        const pictures = [...sheet.querySelectorAll('img')].map(img => ({
            src: img.getAttribute('src'),
            box: img.getBoundingClientRect(),
        }));
        if (pictures.length === 0) continue;
        const walker = document.createTreeWalker(sheet, NodeFilter.SHOW_TEXT);
        const range = document.createRange();
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
            const text = node.data;
            for (let i = 0; i < text.length; ++i) {
                if (/\s/.test(text[i])) continue;
                range.setStart(node, i);
                range.setEnd(node, i + 1);
                for (const r of range.getClientRects()) {
                    for (const p of pictures) {
                        const b = p.box;
                        const w = Math.min(r.right, b.right) - Math.max(r.left, b.left);
                        const h = Math.min(r.bottom, b.bottom) - Math.max(r.top, b.top);
                        if (w > 0.5 && h > 0.5)
                            found.push(`${p.src} covers "${text[i]}" of section ` +
                                       sheet.closest('section').id);
                    }
                }
            }
        }
    }
    return found;
}

async function main() {
    const args = process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [];
    const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args });
    const page = await browser.newPage();
    const failures = [];
    const pending = [new URL('index.html', base).href];
    const seen = new Set(pending);
    const checked = new Set();
    let pages = 0, pictures = 0;
    while (pending.length > 0) {
        const url = pending.shift();
        const response = await page.goto(url);
        if (!response || response.status() !== 200) {
            failures.push(`${url}: status ${response ? response.status() : 'none'}`);
            continue;
        }
        ++pages;
        const facts = await page.evaluate(() => ({
            lang: document.documentElement.lang,
            links: [...document.querySelectorAll('a[href], link[href]')].map(a => a.href),
            images: [...document.querySelectorAll('img')].map(img => ({
                src: img.src,
                alt: img.getAttribute('alt') || '',
                shown: img.complete && img.naturalWidth > 0,
            })),
            ids: [...document.querySelectorAll('[id]')].map(e => e.id),
        }));
        if (facts.lang !== 'hu') failures.push(`${url}: lang is "${facts.lang}"`);
        for (const img of facts.images) {
            ++pictures;
            if (!img.shown) failures.push(`${url}: picture ${img.src} does not show`);
            if (!img.alt.trim()) failures.push(`${url}: picture ${img.src} has no alt text`);
        }
        for (const link of facts.links) {
            const target = new URL(link);
            if (target.origin !== new URL(base).origin) {
                failures.push(`${url}: link out of the site: ${link}`);
                continue;
            }
            if (target.hash && target.pathname === new URL(url).pathname) {
                if (!facts.ids.includes(decodeURIComponent(target.hash.slice(1))))
                    failures.push(`${url}: no element for ${target.hash}`);
                continue;
            }
            target.hash = '';
            if (target.pathname.endsWith('.html')) {
                if (!seen.has(target.href)) {
                    seen.add(target.href);
                    pending.push(target.href);
                }
            } else if (!checked.has(target.href)) {
                checked.add(target.href);
                const r = await page.request.get(target.href);
                if (r.status() !== 200) failures.push(`${url}: ${target.href}: status ${r.status()}`);
            }
        }
        for (const o of await page.evaluate(overlaps)) failures.push(`${url}: ${o}`);
    }
    await browser.close();
    for (const f of failures) console.error(`FAIL: ${f}`);
    console.log(`${pages} pages, ${pictures} pictures, ${checked.size} other files checked`);
    process.exit(failures.length ? 1 : 0);
}

main().catch(e => {
    console.error(e);
    process.exit(1);
});
