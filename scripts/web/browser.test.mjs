// The web build in a real headless Chromium, against the desktop build. Every page is loaded
// as a link opens it, with sound on, and a page error or a console error fails the check:
// - what the page's C and C++ call in JavaScript is in the page (SDL2's audio calls runtime
//   functions that the link includes only when asked; without them the page stopped as its
//   sound opened);
// - with autoplay allowed, and with autoplay blocked until a first click, at two window sizes:
//   the page starts, is past its loading card within ten seconds of its first frame, plays
//   sound that is not silence, and a scripted run ends in the desktop's state hash (with the
//   click, the desktop replays the page's own recording of the run);
// - two tabs at once: the first keeps the saved progress, the second plays the desktop's run
//   (as the desktop's second copy plays it) without saving and says so on the page, and the
//   first's purchase is still in the record after the second's run has ended; likewise by word
//   among the tabs where the page has no Web Locks, where a tab taken over writes no more;
// - the top score of a run in the page is in the browser's storage and read back after a
//   reload; a damaged stored record is kept aside, the game starts all the same, and the
//   player is told in one console line, as the desktop does with a damaged file;
// - fingers in the phone variant are touches of their own.
// DUSK_WEB_SITE names the built folder, DUSK_NATIVE the desktop program, CHROMIUM the browser
// (else the first chromium on PATH). A missing browser or build fails, never skips.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { spawn, spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { findChromium } from "./chromium.mjs";
import { emJsNames, runtimeCalls } from "./runtime_calls.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, "../..");
const site = resolve(root, process.env.DUSK_WEB_SITE || "build-web/site");
const native = resolve(root, process.env.DUSK_NATIVE || "build/dusklope");
const fixtures = join(here, "fixtures");
const saveKey = "dusklope/DusklopeApp.json";
const startSave = readFileSync(join(fixtures, "save.json"), "utf8");
// Scripted steps take real time in the page (28 a second) after a start-up of some seconds.
const runTimeout = 180_000;
// A page still on its loading card this long after its first frame has stopped.
const loadingCardMs = 10_000;
const sizes = [{ width: 800, height: 480 }, { width: 1280, height: 720 }];
// The scripted run from the menu into a run, and its seed and length.
const scripted = { input: "fixtures/run.txt", seed: 5, frames: 460 };

// The desktop program's summary line of a headless run, and the files its save folder ends
// with. `heldElsewhere`: another program holds the save folder's lock meanwhile, so this is
// the desktop's second copy, which plays without saving.
async function nativeRun(args, save, { heldElsewhere = false } = {}) {
  const dir = mkdtempSync(join(tmpdir(), "dusk-web-"));
  let holder;
  try {
    if (save !== undefined) writeFileSync(join(dir, "DusklopeApp.json"), save);
    if (heldElsewhere) {
      // The lock the desktop takes (FolderStorage::lock: flock on "<store>.lock").
      holder = spawn("flock", ["-n", join(dir, "DusklopeApp.lock"), "-c", "echo held; exec sleep 600"],
        { detached: true, stdio: ["ignore", "pipe", "ignore"] });
      await new Promise((done, fail) => {
        holder.stdout.once("data", done);
        holder.once("exit", (code) => fail(new Error(`flock could not hold the lock (${code})`)));
      });
    }
    const r = spawnSync(native, ["--headless", "--save-dir", dir, ...args], { encoding: "utf8" });
    assert.equal(r.status, 0, `${native} failed: ${r.stderr}`);
    const lines = r.stdout.trim().split("\n").map((l) => JSON.parse(l));
    const files = Object.fromEntries(
      readdirSync(dir).filter((f) => f.endsWith(".json")).map((f) => [f, readFileSync(join(dir, f), "utf8")]));
    return { lines, files, stderr: r.stderr };
  } finally {
    if (holder) process.kill(-holder.pid);  // flock and its sleep
    rmSync(dir, { recursive: true, force: true });
  }
}

// The desktop's summary of a replay of `recording` (a page's --record), from `save`.
async function nativeReplay(recording, save) {
  const dir = mkdtempSync(join(tmpdir(), "dusk-web-rec-"));
  try {
    writeFileSync(join(dir, "input.rec"), recording);
    return (await nativeRun(["--replay", join(dir, "input.rec")], save)).lines.at(-1);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

let server, base, autoplay, blocked;
before(async () => {
  assert.ok(existsSync(join(site, "index.html")), `no web build in ${site} (bash scripts/dev.sh web)`);
  assert.ok(existsSync(native), `no desktop build at ${native}`);
  server = await serve([site, here]);
  base = `http://127.0.0.1:${server.address().port}/`;
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync"];
  const launch = (policy) => chromium.launch({ executablePath: findChromium(), args: [...args, "--autoplay-policy=" + policy] });
  // A browser that lets a page sound at once, and one that waits for the player's first gesture
  // (as browsers do by default).
  [autoplay, blocked] = await Promise.all([launch("no-user-gesture-required"), launch("document-user-activation-required")]);
});
after(async () => {
  await autoplay?.close();
  await blocked?.close();
  server?.close();
});

// What the page's sound device plays: the calls of its script processor (SDL2's), and the
// loudest sample it was given, read after SDL2 has filled each buffer.
function observeSound() {
  const heard = (window.duskHeard = { buffers: 0, peak: 0 });
  const make = BaseAudioContext.prototype.createScriptProcessor;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, "onaudioprocess");
  BaseAudioContext.prototype.createScriptProcessor = function (...args) {
    const node = make.apply(this, args);
    Object.defineProperty(node, "onaudioprocess", {
      get: () => handler.get.call(node),
      set: (fill) => handler.set.call(node, (e) => {
        fill(e);
        heard.buffers++;
        for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c)
          for (const v of e.outputBuffer.getChannelData(c)) heard.peak = Math.max(heard.peak, Math.abs(v));
      }),
    });
    return node;
  };
}

// A browser context (its own storage) at one window size, starting from `save` when given
// (set once: a later page of the context reads what the earlier ones left).
async function openContext(browser, { viewport = sizes[0], save = startSave, ...more } = {}) {
  const context = await browser.newContext({ viewport, ...more });
  await context.addInitScript(observeSound);
  if (save !== undefined) {
    await context.addInitScript(([k, v]) => {
      if (window.localStorage.getItem(k) === null) window.localStorage.setItem(k, v);
    }, [saveKey, save]);
  }
  return context;
}

// A page of `context` with the console's lines collected. Its page errors and console errors
// are its `problems`, which fail the check: every wait below gives up at the first
// (`p.failed` rejects then).
async function openPage(context) {
  const page = await context.newPage();
  const p = { page, lines: [], problems: [] };
  p.failed = new Promise((_, reject) => (p.fail = reject));
  p.failed.catch(() => {});
  const problem = (text) => {
    p.problems.push(text);
    p.fail(new Error(text + "\nthe console said:\n" + p.lines.join("\n")));
  };
  page.on("console", (m) => {
    p.lines.push(m.text());
    if (m.type() === "error") problem("console error: " + m.text());
  });
  page.on("pageerror", (e) => problem("page error: " + e.message));
  return p;
}

function assertNoProblems({ problems, lines }) {
  assert.deepEqual(problems, [], "the console said:\n" + lines.join("\n"));
}

const until = (p, waiting) => Promise.race([waiting, p.failed]);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits for the page's first frame, then for it to leave its loading card, which must be
// within ten seconds of that frame. Returns both times (ms from the page's load).
async function startUp(p) {
  await until(p, p.page.waitForFunction(() => window.duskFirstFrameMs !== undefined ||
    window.duskEnded !== undefined, null, { timeout: runTimeout }));
  const first = await p.page.evaluate(() => window.duskFirstFrameMs);
  assert.ok(first !== undefined, "the game ended before its first frame:\n" + p.lines.join("\n"));
  await until(p, p.page.waitForFunction((ms) => window.duskPastLoadingCardMs !== undefined ||
    performance.now() > window.duskFirstFrameMs + ms, loadingCardMs, { timeout: runTimeout, polling: 100 }));
  const past = await p.page.evaluate(() => window.duskPastLoadingCardMs);
  assert.ok(past !== undefined && past - first <= loadingCardMs,
    `the page is still on its loading card ${loadingCardMs / 1000} s after its first frame:\n` +
    p.lines.join("\n"));
  return { first, past };
}

// Waits until a console line of `p` passes `pass`, and returns it.
async function consoleLine(p, pass, what, timeout = runTimeout) {
  for (const end = Date.now() + timeout; Date.now() < end; await until(p, sleep(100))) {
    const line = p.lines.find(pass);
    if (line !== undefined) return line;
  }
  assert.fail(`no console line ${what}; the console said:\n` + p.lines.join("\n"));
}

// The game's summary line (a run of --frames N), once the run has ended.
async function summary(p) {
  await until(p, p.page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: runTimeout }));
  const line = p.lines.find((l) => l.startsWith('{"summary"'));
  assert.ok(line, "no summary line; the console said:\n" + p.lines.join("\n"));
  return JSON.parse(line);
}

// Looks at a page without touching it: Playwright's own evaluations count as a gesture of the
// player's (which lets the page's sound start), the debugger's do not.
async function quietly(p) {
  const cdp = await p.page.context().newCDPSession(p.page);
  const ask = async (expression) => {
    const r = await until(p, cdp.send("Runtime.evaluate", { expression, returnByValue: true }));
    if (r.exceptionDetails) throw new Error(expression + ": " + r.exceptionDetails.text);
    return r.result.value;
  };
  const wait = async (expression, what, timeout = runTimeout) => {
    for (const end = Date.now() + timeout; Date.now() < end; await until(p, sleep(100)))
      if (await ask(expression)) return;
    assert.fail(`${what}; the console said:\n` + p.lines.join("\n"));
  };
  // The page's sound: its state, whether the player has made a gesture, and what it played.
  const sound = () => ask(`({ context: window.Module?.SDL2?.audioContext?.state,
    gesture: navigator.userActivation.hasBeenActive, ...window.duskHeard })`);
  // Waits for the page to play sound that is not silence.
  const assertSounds = async () => {
    await wait("window.duskHeard.peak > 0.01", "the page played only silence", 30_000);
    assert.equal((await sound()).context, "running");
  };
  return { ask, wait, sound, assertSounds };
}

const query = (o) => "?" + Object.entries(o).map(([k, v]) => (v === "" ? k : `${k}=${encodeURIComponent(v)}`)).join("&");

test("what the page's C and C++ call in JavaScript is in the page", async () => {
  const found = runtimeCalls(readFileSync(join(site, "dusklope.js"), "utf8"), emJsNames(join(root, "src")));
  const context = await autoplay.newContext();
  const page = await context.newPage();
  const missing = await page.evaluate((names) => names.filter((n) => !(n in globalThis)), [...found.keys()]);
  await context.close();
  assert.deepEqual(missing.map((n) => `${n} (${[...new Set(found.get(n))].join(", ")})`), [],
    "neither the page's script nor the browser defines these: a JavaScript library function " +
    "of Emscripten's goes in -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE (scripts/web/CMakeLists.txt)");
});

let desktopScripted;
const desktopScriptedRun = async () =>
  (desktopScripted ??= (await nativeRun(["--input", join(fixtures, "run.txt"), "--frames", `${scripted.frames}`,
    "--seed", `${scripted.seed}`], startSave)).lines.at(-1));

for (const viewport of sizes) {
  const size = `${viewport.width}x${viewport.height}`;
  test(`with autoplay allowed at ${size}: the page starts, sounds and plays the desktop's run`, async (t) => {
    const desktop = await desktopScriptedRun();
    assert.ok(desktop.runsStarted >= 1, "the script should reach a run");
    const context = await openContext(autoplay, { viewport });
    const p = await openPage(context);
    const look = await quietly(p);
    await p.page.goto(base + query(scripted));
    // The sound starts with no gesture of the player's.
    await look.wait("window.Module?.SDL2?.audioContext?.state === 'running' || window.duskEnded !== undefined",
      "the sound did not start");
    const started = await look.sound();
    assert.deepEqual([started.context, started.gesture], ["running", false], JSON.stringify(started));
    const times = await startUp(p);
    await look.assertSounds();
    const got = await summary(p);
    assertNoProblems(p);
    assert.equal(got.hash, desktop.hash);
    assert.equal(got.lastScore, desktop.lastScore);
    t.diagnostic(`${size}, sound on: first frame ${Math.round(times.first)} ms after the page began ` +
      `loading, past the loading card ${Math.round(times.past)} ms`);
    await context.close();
  });

  test(`with autoplay blocked at ${size}: the page sounds after a first click, and the desktop replays its run`, async () => {
    const context = await openContext(blocked, { viewport });
    const p = await openPage(context);
    const look = await quietly(p);
    await p.page.goto(base + query({ ...scripted, record: "/input.rec" }));
    // Until the player's first gesture the browser keeps the sound off, and the game plays on.
    await look.wait("window.Module?.SDL2?.audioContext !== undefined || window.duskEnded !== undefined",
      "the page opened no sound");
    await sleep(500);
    const before = await look.sound();
    assert.deepEqual([before.context, before.gesture, before.peak], ["suspended", false, 0], JSON.stringify(before));
    // A click in the top left corner, where the intro has nothing to press.
    await p.page.mouse.click(12, 12);
    await startUp(p);
    await look.assertSounds();
    const got = await summary(p);
    assertNoProblems(p);
    const recording = await p.page.evaluate(() => FS.readFile("/input.rec", { encoding: "utf8" }));
    assert.match(recording, /^at \d+ press /m, "the click should be in the page's recording");
    const desktop = await nativeReplay(recording, startSave);
    assert.equal(got.hash, desktop.hash);
    assert.equal(got.frames, desktop.frames);
    await context.close();
  });
}

// The stored record of `page`'s origin.
const storedRecord = async (page) => JSON.parse(await page.evaluate((k) => window.localStorage.getItem(k), saveKey));
const notice = (page) => page.evaluate(() => {
  const n = document.getElementById("notice");
  return n.hidden ? null : n.textContent;
});
const lockedOut = (lines) => lines.filter((l) => l.includes("Another copy of the game is using the saved progress"));

test("two tabs at once: the first keeps the progress, the second plays without saving and says so", async (t) => {
  // Both tabs start from a record of 1500 shards. The first buys the first power (500 shards),
  // which is written at once, near frame 360. The second opens meanwhile and reads the record
  // as it was; it is held still (in the debugger, behind the first: a headless browser gives
  // the tab in front nearly all the frames) until the first has bought, and then its run ends,
  // and would write its own older record, near its frame 470.
  const save = JSON.stringify({ ...JSON.parse(startSave), deathUpgradePoints: 1500 });
  const first = { input: "fixtures/buy.txt", seed: 5, frames: 400 };
  const second = { input: "fixtures/run.txt", seed: 5, frames: 700, watch: "save:deathUpgradePoints", "watch-every": 10 };
  const context = await openContext(autoplay, { save });
  const a = await openPage(context);
  await a.page.goto(base + query(first));
  await a.page.waitForFunction(() => window.duskFirstFrameMs !== undefined, null, { timeout: runTimeout });
  const b = await openPage(context);
  await b.page.goto(base + query(second));
  // The second tab's game has read the record.
  await consoleLine(b, (l) => l.includes('"save:deathUpgradePoints":1500'), "of the second tab's record read");
  await a.page.bringToFront();
  const debug = await context.newCDPSession(b.page);
  await debug.send("Debugger.enable");
  await debug.send("Debugger.pause");
  const gotA = await summary(a);
  await b.page.bringToFront();
  await debug.send("Debugger.resume");
  const gotB = await summary(b);
  const args = (o) => ["--input", join(here, o.input), "--seed", `${o.seed}`, "--frames", `${o.frames}`];
  const [desktopA, desktopB, desktopBAlone] = await Promise.all([
    nativeRun(args(first), save),
    nativeRun(args(second), save, { heldElsewhere: true }),
    nativeRun(args(second), save),
  ]);
  assert.match(desktopB.stderr, /Another copy of the game/, "the desktop's second copy should have been locked out");
  assert.equal(gotA.hash, desktopA.lines.at(-1).hash, "the first tab");
  assert.equal(gotB.hash, desktopB.lines.at(-1).hash, "the second tab");
  t.diagnostic(`state hashes: first tab ${gotA.hash} (desktop ${desktopA.lines.at(-1).hash}), ` +
    `second tab ${gotB.hash} (desktop's second copy ${desktopB.lines.at(-1).hash})`);

  // The second tab's run ended, and would have written its older record, after the first had
  // bought: the record is still the first tab's, the power bought and its shards spent.
  const stored = await storedRecord(a.page);
  assert.equal(stored.powerUp1, "bought", JSON.stringify(stored));
  assert.deepEqual(stored, JSON.parse(desktopA.files["DusklopeApp.json"]));
  const wouldWrite = JSON.parse(desktopBAlone.files["DusklopeApp.json"]);
  assert.ok(wouldWrite.topScore > 0 && wouldWrite.powerUp1 === undefined,
    "the second tab's run should end in a record of its own: " + JSON.stringify(wouldWrite));

  assert.equal(await notice(a.page), null);
  assert.match(await notice(b.page) ?? "", /open in another tab.*not kept/);
  assert.equal(lockedOut(a.lines).length, 0, a.lines.join("\n"));
  assert.equal(lockedOut(b.lines).length, 1, b.lines.join("\n"));
  assertNoProblems(a);
  assertNoProblems(b);
  // Once the first tab is closed, the second says how to keep its progress again.
  await a.page.close();
  await b.page.waitForFunction(() => /Reload this page/.test(document.getElementById("notice").textContent),
    null, { timeout: 10_000 });
  await context.close();
});

test("two tabs at once without the browser's locks: the tabs settle which keeps the progress", async () => {
  const context = await openContext(autoplay);
  await context.addInitScript(() => delete Navigator.prototype.locks);
  // Both open at the same moment: one keeps the progress, the other says it does not.
  const tabs = await Promise.all([openPage(context), openPage(context)]);
  await Promise.all(tabs.map((t) => t.page.goto(base)));
  for (const t of tabs) {
    await until(t, t.page.waitForFunction(() => window.duskFirstFrameMs !== undefined, null, { timeout: runTimeout }));
  }
  const keepers = await Promise.all(tabs.map((t) => t.page.evaluate(() => Module.duskSaves)));
  assert.deepEqual([...keepers].sort(), ["elsewhere", "owner"]);
  const [owner, other] = keepers[0] === "owner" ? tabs : [tabs[1], tabs[0]];
  assert.equal(await notice(owner.page), null);
  assert.match(await notice(other.page) ?? "", /open in another tab/);
  // The game's own line, when it opens its record after the loading card.
  await consoleLine(other, (l) => lockedOut([l]).length > 0, "saying the progress is not kept", 30_000);
  assert.equal(lockedOut(owner.lines).length, 0, owner.lines.join("\n"));
  await owner.page.close();
  await other.page.waitForFunction(() => /Reload this page/.test(document.getElementById("notice").textContent),
    null, { timeout: 10_000 });
  assertNoProblems(owner);
  assertNoProblems(other);
  await context.close();
});

test("without the browser's locks, a tab that another has taken over from writes nothing more", async () => {
  // A tab that did not answer in time (asleep, or busy) is taken over by the next one that
  // asks: it then stops writing, and says so, rather than put its older record over the new
  // tab's. Here the test notes the new tab, and the tab's purchase (fixtures/buy.txt) is not
  // written.
  const save = JSON.stringify({ ...JSON.parse(startSave), deathUpgradePoints: 1500 });
  const context = await openContext(autoplay, { save });
  await context.addInitScript(() => delete Navigator.prototype.locks);
  const p = await openPage(context);
  await p.page.goto(base + query({ input: "fixtures/buy.txt", seed: 5, frames: 400 }));
  await until(p, p.page.waitForFunction(() => window.Module.duskSaves !== undefined, null, { timeout: runTimeout }));
  assert.equal(await p.page.evaluate(() => Module.duskSaves), "owner");
  const other = await context.newPage();
  await other.goto(base + "page.js");  // a page of the same origin, as a tab taking over would be
  await other.evaluate(() => localStorage.setItem("dusklope-saves-owner", "a tab that asked later"));
  await other.close();
  await p.page.bringToFront();
  await until(p, p.page.waitForFunction(() => /now keeps the saved progress/.test(
    document.getElementById("notice").textContent), null, { timeout: 10_000 }));
  await summary(p);
  const refused = p.lines.filter((l) => l.includes("could not be saved") && l.includes("another tab"));
  assert.equal(refused.length, 1, p.lines.join("\n"));
  assert.deepEqual(await storedRecord(p.page), JSON.parse(save));
  assertNoProblems(p);
  await context.close();
});

test("the top score survives a reload, and a damaged record is kept aside", async () => {
  const context = await openContext(autoplay);
  const p = await openPage(context);
  // This page has no workers: its frames make the pictures and sounds still to come.
  await context.addInitScript(() => delete window.Worker);
  const play = async (q) => {
    const from = p.lines.length;
    await p.page.goto(base + q);
    await until(p, p.page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: runTimeout }));
    return p.lines.slice(from);
  };
  // The bot goes through the shell as a player does, then plays a run to its end (near frame
  // 700 from this save); the record is then the desktop's, value for value.
  const frames = 900;
  await play(`?bot=7&seed=5&frames=${frames}`);
  const stored = await storedRecord(p.page);
  const desktop = await nativeRun(["--bot", "7", "--seed", "5", "--frames", `${frames}`], startSave);
  assert.ok(stored.topScore > 0, "a run should have set a top score: " + JSON.stringify(stored));
  assert.deepEqual(stored, JSON.parse(desktop.files["DusklopeApp.json"]));

  const reloaded = await play("?frames=60&watch=save:topScore&watch-every=60");
  const seen = JSON.parse(reloaded.find((l) => l.startsWith('{"frame"')));
  assert.equal(seen["save:topScore"], stored.topScore);

  const damaged = '{"topScore": 12,,,';
  await p.page.evaluate(([k, v]) => window.localStorage.setItem(k, v), [saveKey, damaged]);
  const storedFiles = async () => Object.fromEntries(
    Object.entries(await p.page.evaluate(() => Object.fromEntries(Object.entries(window.localStorage))))
      .filter(([k]) => k.startsWith("dusklope/")).map(([k, v]) => [k.slice("dusklope/".length), v]));
  // The desktop, given the same files, reads the same top score (the last good copy's).
  const desktopSeen = nativeRunFiles(await storedFiles());

  const after = await play("?frames=60&watch=save:topScore&watch-every=60");
  const told = after.filter((l) => l.includes("could not be read"));
  assert.equal(told.length, 1, after.join("\n"));
  const files = await storedFiles();
  const aside = Object.keys(files).filter((k) => k.includes("unreadable"));
  assert.deepEqual(aside, ["DusklopeApp.unreadable-1.json"], Object.keys(files).join(", "));
  assert.equal(files[aside[0]], damaged);
  const seenAfter = JSON.parse(after.find((l) => l.startsWith('{"frame"')))["save:topScore"];
  assert.equal(seenAfter, desktopSeen);
  assertNoProblems(p);
  await context.close();
});

test("fingers in the phone variant are touches of their own, the first also the pointer", async () => {
  const context = await openContext(autoplay, { hasTouch: true });
  const p = await openPage(context);
  // The page's recording of its input shows what the game was given.
  await p.page.goto(base + "?variant=android&record=/input.rec&frames=150");
  await p.page.waitForFunction(() => window.duskFirstFrameMs !== undefined, null, { timeout: runTimeout });
  const cdp = await context.newCDPSession(p.page);
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const shield = { x: 60, y: 400, id: 1 }, jump = { x: 720, y: 400, id: 2 };
  // One finger holds on the left; another taps on the right meanwhile; then the first lifts.
  // (A touchEnd names the points that lift.)
  await touch("touchStart", [shield]);
  await p.page.waitForTimeout(150);
  await touch("touchStart", [shield, jump]);
  await p.page.waitForTimeout(150);
  await touch("touchEnd", [jump]);
  await p.page.waitForTimeout(150);
  await touch("touchEnd", [shield]);
  await p.page.waitForFunction(() => window.duskEnded !== undefined, null, { timeout: runTimeout });
  const recorded = await p.page.evaluate(() => FS.readFile("/input.rec", { encoding: "utf8" }));
  const events = recorded.split("\n").filter((l) => /^at \d+ (press|release|touch-begin|touch-end)/.test(l))
    .map((l) => l.split(" ").slice(2).map((w, i) => (i ? Math.round(Number(w)) : w)).join(" "));
  assert.deepEqual(events, [
    "press 60 400", "touch-begin 60 400",
    "touch-begin 720 400", "touch-end 720 400",
    "release 60 400", "touch-end 60 400",
  ], recorded);
  assertNoProblems(p);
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
