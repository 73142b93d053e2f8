// The web build in a real headless Chromium, against the desktop build:
// - a scripted run in the page ends in the same state hash as the desktop's headless run of
//   the same seed, script and save;
// - the top score of a run in the page is in the browser's storage and read back after a
//   reload;
// - a damaged stored record is kept aside, the game starts all the same, and the player is
//   told in one console line, as the desktop does with a damaged file.
// DUSK_WEB_SITE names the built folder, DUSK_NATIVE the desktop program, CHROMIUM the browser
// (else the first chromium on PATH). A missing browser or build fails, never skips.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { findChromium } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../..");
const site = resolve(root, process.env.DUSK_WEB_SITE || "build-web/site");
const native = resolve(root, process.env.DUSK_NATIVE || "build/dusklope");
const fixtures = join(here, "fixtures");
const saveKey = "dusklope/DusklopeApp.json";
const startSave = readFileSync(join(fixtures, "save.json"), "utf8");
// Scripted steps take real time in the page (28 a second) after a start-up of some seconds.
const runTimeout = 180_000;

// The desktop program's summary line of a headless run, and the files its save folder ends with.
function nativeRun(args, save) {
  const dir = mkdtempSync(join(tmpdir(), "dusk-web-"));
  try {
    if (save !== undefined) writeFileSync(join(dir, "DusklopeApp.json"), save);
    const r = spawnSync(native, ["--headless", "--save-dir", dir, ...args], { encoding: "utf8" });
    assert.equal(r.status, 0, `${native} failed: ${r.stderr}`);
    const lines = r.stdout.trim().split("\n").map((l) => JSON.parse(l));
    const files = Object.fromEntries(
      readdirSync(dir).filter((f) => f.endsWith(".json")).map((f) => [f, readFileSync(join(dir, f), "utf8")]));
    return { lines, files, stderr: r.stderr };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

let server, browser, base;
before(async () => {
  assert.ok(existsSync(join(site, "index.html")), `no web build in ${site} (bash scripts/dev.sh web)`);
  assert.ok(existsSync(native), `no desktop build at ${native}`);
  server = await serve([site, here]);
  base = `http://127.0.0.1:${server.address().port}/`;
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  browser = await chromium.launch({ executablePath: findChromium(), args });
});
after(async () => {
  await browser?.close();
  server?.close();
});

// A page in its own browser context (its own storage), with the console's lines collected.
async function openPage() {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 } });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  page.on("pageerror", (e) => lines.push("page error: " + e.message));
  return { context, page, lines };
}

// Loads the page with `query` and waits for the game's summary line.
async function play(page, lines, query) {
  const from = lines.length;
  await page.goto(base + "?" + query);
  await page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: runTimeout });
  const mine = lines.slice(from);
  const summary = mine.find((l) => l.startsWith('{"summary"'));
  assert.ok(summary, "no summary line; the console said:\n" + mine.join("\n"));
  return { summary: JSON.parse(summary), lines: mine };
}

test("a scripted run in the page ends in the desktop's state hash", async () => {
  const frames = 460, seed = 5;
  const want = nativeRun(["--input", join(fixtures, "run.txt"), "--frames", `${frames}`, "--seed", `${seed}`], startSave);
  const desktop = want.lines.at(-1);
  assert.ok(desktop.runsStarted >= 1, "the script should reach a run");

  const { context, page, lines } = await openPage();
  await context.addInitScript(([k, v]) => window.localStorage.setItem(k, v), [saveKey, startSave]);
  const { summary } = await play(page, lines, `mute&input=fixtures/run.txt&frames=${frames}&seed=${seed}`);
  assert.equal(summary.hash, desktop.hash);
  assert.equal(summary.lastScore, desktop.lastScore);
  await context.close();
});

test("the top score survives a reload, and a damaged record is kept aside", async () => {
  const { context, page, lines } = await openPage();
  // This page has no workers: its frames make the pictures and sounds still to come.
  await context.addInitScript(() => delete window.Worker);
  await context.addInitScript(([k, v]) => {
    if (window.localStorage.getItem(k) === null) window.localStorage.setItem(k, v);
  }, [saveKey, startSave]);
  // The bot plays a run to its end; the record is then the desktop's, value for value.
  const frames = 600;
  await play(page, lines, `mute&bot=7&seed=5&frames=${frames}`);
  const stored = JSON.parse(await page.evaluate((k) => window.localStorage.getItem(k), saveKey));
  const desktop = nativeRun(["--bot", "7", "--seed", "5", "--frames", `${frames}`], startSave);
  assert.ok(stored.topScore > 0, "a run should have set a top score: " + JSON.stringify(stored));
  assert.deepEqual(stored, JSON.parse(desktop.files["DusklopeApp.json"]));

  const reloaded = await play(page, lines, "mute&frames=60&watch=save:topScore&watch-every=60");
  const seen = JSON.parse(reloaded.lines.find((l) => l.startsWith('{"frame"')));
  assert.equal(seen["save:topScore"], stored.topScore);

  const damaged = '{"topScore": 12,,,';
  await page.evaluate(([k, v]) => window.localStorage.setItem(k, v), [saveKey, damaged]);
  const storedFiles = async () => Object.fromEntries(
    Object.entries(await page.evaluate(() => Object.fromEntries(Object.entries(window.localStorage))))
      .filter(([k]) => k.startsWith("dusklope/")).map(([k, v]) => [k.slice("dusklope/".length), v]));
  // The desktop, given the same files, reads the same top score (the last good copy's).
  const desktopSeen = nativeRunFiles(await storedFiles());

  const after = await play(page, lines, "mute&frames=60&watch=save:topScore&watch-every=60");
  const told = after.lines.filter((l) => l.includes("could not be read"));
  assert.equal(told.length, 1, after.lines.join("\n"));
  const files = await storedFiles();
  const aside = Object.keys(files).filter((k) => k.includes("unreadable"));
  assert.deepEqual(aside, ["DusklopeApp.unreadable-1.json"], Object.keys(files).join(", "));
  assert.equal(files[aside[0]], damaged);
  const seenAfter = JSON.parse(after.lines.find((l) => l.startsWith('{"frame"')))["save:topScore"];
  assert.equal(seenAfter, desktopSeen);
  await context.close();
});

test("fingers in the phone variant are touches of their own, the first also the pointer", async () => {
  const context = await browser.newContext({ viewport: { width: 800, height: 480 }, hasTouch: true });
  const page = await context.newPage();
  const lines = [];
  page.on("console", (m) => lines.push(m.text()));
  await context.addInitScript(([k, v]) => window.localStorage.setItem(k, v), [saveKey, startSave]);
  // The page's recording of its input shows what the game was given.
  await page.goto(base + "?mute&variant=android&record=/input.rec&frames=150");
  await page.waitForFunction(() => window.duskFirstFrameMs !== undefined, null, { timeout: runTimeout });
  const cdp = await context.newCDPSession(page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const shield = { x: 60, y: 400, id: 1 }, jump = { x: 720, y: 400, id: 2 };
  // One finger holds on the left; another taps on the right meanwhile; then the first lifts.
  // (A touchEnd names the points that lift.)
  await touch("touchStart", [shield]);
  await page.waitForTimeout(150);
  await touch("touchStart", [shield, jump]);
  await page.waitForTimeout(150);
  await touch("touchEnd", [jump]);
  await page.waitForTimeout(150);
  await touch("touchEnd", [shield]);
  await page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: runTimeout });
  const recorded = await page.evaluate(() => FS.readFile("/input.rec", { encoding: "utf8" }));
  const events = recorded.split("\n").filter((l) => /^at \d+ (press|release|touch-begin|touch-end)/.test(l))
    .map((l) => l.split(" ").slice(2).map((w, i) => (i ? Math.round(Number(w)) : w)).join(" "));
  assert.deepEqual(events, [
    "press 60 400", "touch-begin 60 400",
    "touch-begin 720 400", "touch-end 720 400",
    "release 60 400", "touch-end 60 400",
  ], recorded);
  await context.close();
});

// The top score the desktop reads at frame 60 from a save folder holding `files`.
function nativeRunFiles(files) {
  const dir = mkdtempSync(join(tmpdir(), "dusk-web-"));
  try {
    for (const [name, text] of Object.entries(files)) writeFileSync(join(dir, name), text);
    const r = spawnSync(native, ["--headless", "--save-dir", dir, "--frames", "60", "--watch", "save:topScore",
      "--watch-every", "60"], { encoding: "utf8" });
    assert.equal(r.status, 0, r.stderr);
    return JSON.parse(r.stdout.split("\n")[0])["save:topScore"];
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}
