// Where the web app's start goes, in headless Chromium: bench/web_start.mjs [RUNS]
// Builds nothing: serves build-web/site/ (scripts/web-build.sh makes it), opens it from a new browser each run
// (a first visit) and prints, per step, the median milliseconds from navigation of the runs.
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { firstFrame, launch, phonePage, serve } from '../tests/web/browser.mjs';

const top = join(dirname(fileURLToPath(import.meta.url)), '..');
const runs = Number(process.argv[2] ?? 7);
const settled = process.argv.includes('--settled');

// Marks taken in the page: the module's own steps through its hooks, and the wasm's compile.
function markSteps() {
  window.turnstoneSteps = {};
  const mark = (name) => { window.turnstoneSteps[name] ??= performance.now(); };
  for (const name of ['instantiateStreaming', 'instantiate', 'compileStreaming']) {
    const original = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      mark(`wasm ${name} called`);
      return original.apply(this, args).then((result) => { mark(`wasm ${name} done`); return result; });
    };
  }
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value && value !== module) {
        mark('page made Module');
        (value.preRun ??= []).push(() => mark('preRun'));
        const initialized = value.onRuntimeInitialized;
        value.onRuntimeInitialized = () => { mark('runtime ready (main next)'); initialized?.(); };
      }
      module = value;
    },
  });
  window.addEventListener('turnstone-first-frame', () => mark('first frame'));
}

// A browser that has come up: its GPU process, which a fresh one starts on the first page, answers.
async function settle(page) {
  await page.evaluate(() => new OffscreenCanvas(1, 1).getContext('webgl2'));
}

const served = await serve(top, join(top, 'build-web/site'));
const steps = {};
try {
  for (let run = 0; run < runs; ++run) {
    const browser = await launch();
    try {
      const page = await phonePage(browser);
      if (settled) await settle(page);
      await page.evaluateOnNewDocument(markSteps);
      await page.goto(served.url);
      await firstFrame(page);
      const marks = await page.evaluate(() => {
        const out = { ...window.turnstoneSteps };
        for (const entry of performance.getEntriesByType('resource')) {
          const name = entry.name.split('/').pop();
          out[`${name} asked`] = entry.startTime;
          out[`${name} arrived`] = entry.responseEnd;
        }
        const nav = performance.getEntriesByType('navigation')[0];
        out['index.html arrived'] = nav.responseEnd;
        return out;
      });
      for (const [name, at] of Object.entries(marks)) (steps[name] ??= []).push(at);
    } finally {
      await browser.close();
    }
  }
} finally {
  await served.stop();
}
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const rows = Object.entries(steps).map(([name, values]) => [name, median(values)]).sort((a, b) => a[1] - b[1]);
for (const [name, at] of rows) console.log(`${at.toFixed(0).padStart(6)} ms  ${name}`);
