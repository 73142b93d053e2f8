// The browser the web checks drive: CHROMIUM when set, else the first chromium on PATH
// (Debian's chromium package). None is an error, never a skip.
import { existsSync } from "node:fs";
import { delimiter, join } from "node:path";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      if (existsSync(join(dir, name))) return join(dir, name);
    }
  }
  throw new Error("no chromium on PATH (Debian's chromium package), nor CHROMIUM set");
}
