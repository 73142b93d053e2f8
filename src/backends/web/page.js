// The page around the game: turns the page's query into the game's options, loads an input
// script named in it (from this site only), starts the sound on the first gesture, and
// starts the game. The time from the page's load to its first frame is a console line of its
// own (and window.duskFirstFrameMs).
//
//   index.html?variant=android&seed=3        the phone variant, with touch input (each finger a
//                                            touch of its own)
//   index.html?bot=7&frame-stats=200         the bot plays; one line of frame timings, over
//                                            200 frames from the first frame of its first run
//                                            (a page that nothing plays: from its first frame),
//                                            as the desktop counts them
//   index.html?input=run.txt&frames=400      a scripted run; the summary line at frame 400
//
// One tab of the game at a time keeps the saved progress; another plays without saving, and
// says so on the page (see claimSaves).
"use strict";

(function () {
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  const notice = document.getElementById("notice");
  const query = new URLSearchParams(window.location.search);

  // A line for the player over the top of the game.
  function tell(text) {
    notice.textContent = text;
    notice.hidden = false;
  }

  // The saved progress is one record, which a tab of the game reads as it starts and writes
  // whole: two tabs writing it would each put their older copy over the other's newer one. So
  // one tab at a time keeps it, through the browser's Web Locks (held for as long as the tab
  // is open), or where the page has none (a page not served over https or from this machine),
  // by a word among the tabs. The game asks which before it opens its record
  // (LocalStorage::lock): "owner" keeps it; "elsewhere" plays on without saving, as a second
  // copy of the desktop game does, and the player is told here. Undefined where neither can
  // be had: then every tab writes, as before.
  const savesName = "dusklope-saves";
  const ownerKey = "dusklope-saves-owner";  // by word: the tab that keeps them (not a store file)
  const said = {
    elsewhere: "Dusklope is already open in another tab. You can play here, but progress made " +
      "in this tab is not kept while the other one is open.",
    free: "The other Dusklope tab has been closed. Reload this page to keep your progress from " +
      "now on (what you earned in this tab so far is not kept).",
    takenOver: "Dusklope in another tab now keeps the saved progress: what you earn in this tab " +
      "from now on is not kept.",
  };
  function claimSaves() {
    if (navigator.locks) {
      return new Promise((resolve) => {
        navigator.locks.request(savesName, { ifAvailable: true }, (lock) => {
          if (!lock) return resolve("elsewhere");
          resolve("owner");
          return new Promise(() => {});
        }).catch(() => resolve(undefined));
      });
    }
    return typeof BroadcastChannel === "undefined" ? Promise.resolve(undefined) : claimSavesByWord();
  }
  // Once the tab that keeps them has closed. (Asked from time to time: a request of its own
  // that waited its turn could take the lock from under that tab's reload.)
  function whenSavesFree(then) {
    if (!navigator.locks) {
      savesFreed = then;
      return;
    }
    const ask = setInterval(async () => {
      const { held } = await navigator.locks.query();
      if (held.some((lock) => lock.name === savesName)) return;
      clearInterval(ask);
      then();
    }, 1000);
  }
  let savesFreed = null;
  // By word: a new tab asks, and each tab already there answers with its own claim; the tab
  // that keeps them, or one that asked first, wins. A tab that is asleep cannot answer, so the
  // record notes which tab keeps it, and a tab that finds another noted there no longer writes
  // (Module.duskSavesStillOurs, asked before each write).
  function claimSavesByWord() {
    const channel = new BroadcastChannel(savesName);
    const me = { id: Math.random().toString(36).slice(2), at: Date.now() };
    const before = (a, b) => a.at < b.at || (a.at === b.at && a.id < b.id);
    let state = "asking";
    return new Promise((resolve) => {
      const settle = (to) => {
        if (state !== "asking") return;
        state = to;
        if (to === "owner") {
          // (Without storage nothing is written anyway.)
          const noted = () => {
            try {
              return localStorage.getItem(ownerKey);
            } catch (e) {
              return null;
            }
          };
          try {
            localStorage.setItem(ownerKey, me.id);
          } catch (e) {}
          Module.duskSavesStillOurs = () => [null, me.id].includes(noted());
          window.addEventListener("storage", (e) => {
            if (e.key === ownerKey && ![null, me.id].includes(e.newValue) && state === "owner") {
              state = "taken over";
              tell(said.takenOver);
            }
          });
          window.addEventListener("pagehide", () => {
            if (state !== "owner") return;
            if (noted() === me.id) localStorage.removeItem(ownerKey);
            channel.postMessage({ released: me.id });
          });
        }
        resolve(to);
      };
      channel.onmessage = ({ data }) => {
        if (data.ask && (state === "asking" || state === "owner")) {
          channel.postMessage({ here: me, owner: state === "owner" });
        } else if (data.here && state === "asking" && (data.owner || before(data.here, me))) {
          settle("elsewhere");
        } else if (data.released && state === "elsewhere" && savesFreed) {
          savesFreed();
          savesFreed = null;
        }
      };
      channel.postMessage({ ask: me });
      setTimeout(() => settle("owner"), 500);
    });
  }
  const saves = claimSaves();  // while the game loads

  // Everything in the query becomes an option: "?bot=7&developer" is "--bot 7 --developer".
  function optionsFromQuery() {
    const args = [];
    let input = null;
    for (const [key, value] of query) {
      if (key === "input") {
        input = value;
        continue;
      }
      args.push("--" + key);
      if (value !== "") args.push(value);
    }
    if (!query.has("window")) {
      args.push("--window", Math.max(200, window.innerWidth) + "x" + Math.max(120, window.innerHeight));
    }
    return { args, input };
  }

  // Only a script of this site: the page fetches nothing from anywhere else.
  async function fetchScript(name) {
    const url = new URL(name, window.location.href);
    if (url.origin !== window.location.origin) throw new Error("the input script must come from this site");
    const response = await fetch(url);
    if (!response.ok) throw new Error("cannot load the input script " + name + " (" + response.status + ")");
    return response.text();
  }

  // Browsers start sound only after a gesture of the player's: the first press, touch or key
  // resumes the sound SDL has made.
  function resumeAudio() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== "running") sdl.audioContext.resume();
  }
  for (const type of ["pointerdown", "touchend", "keydown", "mousedown"]) {
    window.addEventListener(type, resumeAudio, { capture: true });
  }

  // The pictures and sounds still to come are made by workers of their own, so that the
  // game's frames never wait on them (a frame about to draw a picture still makes it at once;
  // a sound not yet made plays as silence). Two side by side where the machine has the cores,
  // so that a run's pictures are in soon after the menu's. Without workers the frames make them,
  // one family or sound after a frame.
  // Started before the game, so the workers make the first families while the game boots.
  function startArtWorkers() {
    if (typeof Worker === "undefined") return;
    const count = Math.max(1, Math.min(2, (navigator.hardwareConcurrency || 1) - 1));
    const workers = [];
    let stopped = false;
    const stop = (why) => {
      if (stopped) return;
      stopped = true;
      for (const w of workers) w.terminate();
      Module._duskArtWorker(0);
      if (why) console.warn("dusklope: the pictures' workers stopped (" + why + "); the page makes the rest itself");
    };
    // Each worker takes the next thing no worker has yet (the game keeps the order); all done
    // when every one of them is idle.
    const next = (worker) => {
      if (stopped) return;
      const item = Module._duskClaimNext();
      if (item >= 0) return worker.postMessage({ family: item });
      if (item <= -2) return worker.postMessage({ sound: -2 - item });
      worker.idle = true;
      if (workers.every((w) => w.idle)) stop();
    };
    const take = (worker, m) => {
      if (m.data.ready) return next(worker);
      if (m.data.failed) return stop("it could not make " + JSON.stringify(m.data));
      if (m.data.sound !== undefined) {
        const { sound, samples } = m.data;
        const at = Module._malloc(samples.byteLength);
        if (!at) return stop("no memory for sound " + sound);
        Module.HEAP16.set(samples, at >> 1);
        Module._duskTakeSound(sound, at, samples.length);
        Module._free(at);
        return next(worker);
      }
      const { family, head, bulk } = m.data;
      const at = Module._malloc(head.length + bulk.length);
      if (!at) return stop("no memory for family " + family);
      Module.HEAPU8.set(head, at);
      Module.HEAPU8.set(bulk, at + head.length);
      Module._duskTakeFamily(family, at, head.length, at + head.length, bulk.length);
      Module._free(at);
      next(worker);
    };
    for (let i = 0; i < count; ++i) {
      let worker;
      try {
        worker = new Worker("art_worker.js");
      } catch (e) {
        break;
      }
      worker.onmessage = (m) => take(worker, m);
      worker.onerror = (e) => stop(e.message || "an error");
      workers.push(worker);
    }
    if (workers.length > 0) Module._duskArtWorker(1);
  }

  window.Module = {
    canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    setStatus: () => {},
    onFirstFrame: () => {
      window.duskFirstFrameMs = performance.now();
      console.log("dusklope: first frame " + Math.round(window.duskFirstFrameMs) + " ms after the page began loading");
    },
    onPastLoadingCard: () => {
      window.duskPastLoadingCardMs = performance.now();
    },
    onGameEnd: (code) => {
      window.duskEnded = code;
      if (code !== 0) status.textContent = "The game could not start (see the console).";
    },
    onRuntimeInitialized: async () => {
      const { args, input } = optionsFromQuery();
      Module.duskSaves = await saves;
      if (Module.duskSaves === "elsewhere") {
        tell(said.elsewhere);
        whenSavesFree(() => tell(said.free));
      }
      try {
        if (input !== null) {
          FS.writeFile("/input.txt", await fetchScript(input));
          args.push("--input", "/input.txt");
        }
      } catch (e) {
        console.warn("dusklope: " + e.message);
        status.textContent = e.message;
        window.duskEnded = 2;
        return;
      }
      status.remove();
      canvas.focus();
      startArtWorkers();
      Module.callMain(args);
    },
  };
})();
