// Makes the page's picture families and sounds off its main thread: the same module as the
// page's, never started, asked for one family or sound at a time. Each answer carries what the
// very code the page runs makes, so the page takes it as its own.
"use strict";

self.Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized: () => postMessage({ ready: true }),
};
importScripts("dusklope.js");

onmessage = (message) => {
  if (message.data.sound !== undefined) return makeSound(message.data.sound);
  const family = message.data.family;
  const sizes = Module._malloc(8);
  const made = Module._duskMakeFamily(family, sizes, sizes + 4);
  if (!made) {
    Module._free(sizes);
    postMessage({ family, failed: true });
    return;
  }
  const headSize = Module.HEAPU32[sizes >> 2], bulkSize = Module.HEAPU32[(sizes + 4) >> 2];
  Module._free(sizes);
  const head = Module.HEAPU8.slice(made, made + headSize);
  const bulk = Module.HEAPU8.slice(made + headSize, made + headSize + bulkSize);
  Module._duskForgetMade();
  postMessage({ family, head, bulk }, [head.buffer, bulk.buffer]);
};

function makeSound(sound) {
  const count = Module._malloc(4);
  const made = Module._duskMakeSound(sound, count);
  const n = Module.HEAPU32[count >> 2];
  Module._free(count);
  if (!made) {
    postMessage({ sound, failed: true });
    return;
  }
  const samples = Module.HEAP16.slice(made >> 1, (made >> 1) + n);
  Module._duskForgetMade();
  postMessage({ sound, samples }, [samples.buffer]);
}
