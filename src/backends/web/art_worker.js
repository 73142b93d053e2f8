// Makes the page's picture families off its main thread: the same module as the page's, never
// started, asked for one family at a time. Each answer carries the family's two items, made
// by the very code the page runs, so the page takes them as its own.
"use strict";

self.Module = {
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized: () => postMessage({ ready: true }),
};
importScripts("dusklope.js");

onmessage = (message) => {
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
  Module._duskForgetFamily();
  postMessage({ family, head, bulk }, [head.buffer, bulk.buffer]);
};
