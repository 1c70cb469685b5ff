// What the page's benchmarks share: the median of a figure's rounds, and a file's size once
// gzipped as a server would send it.
import zlib from 'node:zlib';

export function median(v) {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
}

export const gzipSize = (bytes) => zlib.gzipSync(bytes, { level: 9 }).length;
