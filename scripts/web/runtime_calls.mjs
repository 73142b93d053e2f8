// The names that the page's JavaScript from C and C++ (SDL2's EM_ASM code and the game's own
// EM_JS functions) uses without defining. The link step gives a JavaScript library function its
// own dependencies, but nothing tells it what an EM_ASM block calls: such a function is in the
// page only when the link asks for it (scripts/web/CMakeLists.txt), and a missing one fails only
// when that code runs (as SDL2's audio did on a page with sound on). Each name found here must be
// defined by the page's script or by the browser itself; the browser check asks the browser.
//   node scripts/web/runtime_calls.mjs [SITE]   prints them
import { readFileSync, readdirSync } from "node:fs";
import { join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import * as acorn from "acorn";
import globals from "acorn-globals";

// The EM_JS functions declared in the C++ sources under `folder`.
export function emJsNames(folder) {
  const names = new Set();
  for (const entry of readdirSync(folder, { recursive: true })) {
    if (!/\.(cpp|h)$/.test(entry)) continue;
    for (const m of readFileSync(join(folder, entry), "utf8").matchAll(/\bEM_JS\(\s*[^,]+,\s*(\w+)\s*,/g))
      names.add(m[1]);
  }
  return names;
}

// Free names of the C side's JavaScript in the page's script `js`: name -> where it is used
// ("EM_ASM <address>" or "EM_JS <function>"). A name that the same code tests with `typeof`
// first is left out (SDL2 tries AudioContext, then webkitAudioContext), as are the script's own
// top-level names.
export function runtimeCalls(js, emJs) {
  const program = acorn.parse(js, { ecmaVersion: "latest" });
  const topLevel = new Set();
  const pieces = [];
  for (const node of program.body) {
    if (node.type === "FunctionDeclaration") {
      topLevel.add(node.id.name);
      if (emJs.has(node.id.name)) pieces.push({ where: "EM_JS " + node.id.name, node });
    } else if (node.type === "VariableDeclaration") {
      for (const d of node.declarations) {
        if (d.id.type !== "Identifier") continue;
        topLevel.add(d.id.name);
        if (d.id.name !== "ASM_CONSTS" || d.init?.type !== "ObjectExpression") continue;
        for (const p of d.init.properties)
          pieces.push({ where: "EM_ASM " + (p.key.value ?? p.key.name), node: p.value });
      }
    }
  }
  if (!pieces.some((p) => p.where.startsWith("EM_ASM")))
    throw new Error("the page's script has no ASM_CONSTS: this check no longer knows where to look");
  const found = new Map();
  for (const { where, node } of pieces) {
    const text = "(" + js.slice(node.start, node.end) + ")";
    for (const g of globals(text, { ecmaVersion: "latest" })) {
      if (topLevel.has(g.name)) continue;
      const tested = g.nodes.some((n) => {
        const parent = n.parents[n.parents.length - 2];
        return parent?.type === "UnaryExpression" && parent.operator === "typeof";
      });
      if (tested) continue;
      if (!found.has(g.name)) found.set(g.name, []);
      found.get(g.name).push(where);
    }
  }
  return found;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = fileURLToPath(new URL(".", import.meta.url));
  const site = resolve(process.argv[2] || "build-web/site");
  const found = runtimeCalls(readFileSync(join(site, "dusklope.js"), "utf8"), emJsNames(resolve(here, "../../src")));
  for (const [name, where] of found) console.log(name + ": " + [...new Set(where)].join(", "));
}
