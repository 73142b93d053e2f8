// Measures the web build in headless Chromium, loaded as a link opens it (sound on, autoplay
// allowed): the time from the page's load to its first frame on the screen (the loading card)
// and to the game past that card, over a few loads, and the frame timings of a bot run.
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
const browser = await chromium.launch({ executablePath: findChromium(),
  args: ["--disable-gpu", "--autoplay-policy=no-user-gesture-required"] });
try {
  const first = [], past = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
    const page = await context.newPage();
    await page.goto(base);
    await page.waitForFunction(() => window.duskPastLoadingCardMs !== undefined, null, { timeout: 120_000 });
    const t = await page.evaluate(() => [window.duskFirstFrameMs, window.duskPastLoadingCardMs,
      window.Module.SDL2?.audioContext?.state]);
    if (t[2] !== "running") throw new Error("the page's sound is " + t[2]);
    first.push(t[0]);
    past.push(t[1]);
    await context.close();
  }
  const summary = (times) => {
    const sorted = [...times].sort((a, b) => a - b);
    return { median: Math.round(sorted[Math.floor(sorted.length / 2)]), all: times.map(Math.round) };
  };
  console.log(JSON.stringify({ soundOn: true, firstFrameMs: summary(first), pastLoadingCardMs: summary(past) }));

  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  await page.goto(base + `?bot=7&seed=5&frame-stats=${frames}`);
  await page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: 600_000 });
  const report = lines.find((l) => l.startsWith('{"frameStats"'));
  console.log(report || "no frame stats; the console said:\n" + lines.join("\n"));
} finally {
  await browser.close();
  server.close();
}
