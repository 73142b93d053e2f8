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
"use strict";

(function () {
  const status = document.getElementById("status");
  const canvas = document.getElementById("canvas");
  const query = new URLSearchParams(window.location.search);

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
    onGameEnd: (code) => {
      window.duskEnded = code;
      if (code !== 0) status.textContent = "The game could not start (see the console).";
    },
    onRuntimeInitialized: async () => {
      const { args, input } = optionsFromQuery();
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
