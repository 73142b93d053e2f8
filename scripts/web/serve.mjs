// Serves the web build's folder on a local port: `node serve.mjs [FOLDER] [PORT]` prints the
// address. Also a module: `serve([folders], port)` for the browser test (the first folder that
// has a file wins). Only the loopback address is listened on.
import { createServer } from "node:http";
import { createReadStream, statSync } from "node:fs";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".txt": "text/plain; charset=utf-8",
  ".json": "application/json",
};

function fileFor(roots, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split("?")[0]);
  } catch {
    return null;
  }
  if (path.endsWith("/")) path += "index.html";
  for (const root of roots) {
    const full = normalize(join(root, path));
    // Nothing outside the served folders.
    if (full !== root && !full.startsWith(root + sep)) return null;
    try {
      if (statSync(full).isFile()) return full;
    } catch {}
  }
  return null;
}

export function serve(folders, port = 0) {
  const roots = folders.map((f) => resolve(f));
  const server = createServer((req, res) => {
    const file = req.method === "GET" || req.method === "HEAD" ? fileFor(roots, req.url) : null;
    if (!file) {
      res.writeHead(404, { "content-type": "text/plain" }).end("not found\n");
      return;
    }
    res.writeHead(200, {
      "content-type": types[extname(file)] || "application/octet-stream",
      "cache-control": "no-cache",
    });
    if (req.method === "HEAD") return res.end();
    createReadStream(file).pipe(res);
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || "build-web/site";
  const port = Number(process.argv[3] || 8080);
  try {
    statSync(join(folder, "index.html"));
  } catch {
    console.error(`serve: ${folder}/index.html is missing (bash scripts/dev.sh web builds it)`);
    process.exit(1);
  }
  const server = await serve([folder], port);
  console.log(`Dusklope is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
