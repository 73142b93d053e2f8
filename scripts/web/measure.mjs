// Measures the web build in headless Chromium: the time from the page's load to its first
// frame on the screen (the logo), over a few loads, and the frame timings of a bot run.
//   node scripts/web/measure.mjs [SITE] [LOADS] [FRAMES]
// SITE defaults to build-web/site, LOADS to 5, FRAMES (of the bot run's frame stats) to 300.
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { findChromium } from "./chromium.mjs";

const site = process.argv[2] || "build-web/site";
const loads = Number(process.argv[3] || 5);
const frames = Number(process.argv[4] || 300);

const server = await serve([site]);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({ executablePath: findChromium(), args: ["--disable-gpu"] });
try {
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
    const page = await context.newPage();
    await page.goto(base + "?mute");
    await page.waitForFunction(() => window.duskFirstFrameMs !== undefined, null, { timeout: 120_000 });
    times.push(await page.evaluate(() => window.duskFirstFrameMs));
    await context.close();
  }
  times.sort((a, b) => a - b);
  const median = times[Math.floor(times.length / 2)];
  console.log(JSON.stringify({ firstFrameMs: { median: Math.round(median), all: times.map(Math.round) } }));

  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  await page.goto(base + `?mute&bot=7&seed=5&frame-stats=${frames}`);
  await page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: 600_000 });
  const report = lines.find((l) => l.startsWith('{"frameStats"'));
  console.log(report || "no frame stats; the console said:\n" + lines.join("\n"));
} finally {
  await browser.close();
  server.close();
}
