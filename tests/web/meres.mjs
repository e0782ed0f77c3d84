// The page's figures, measured by hand (not a test): the file's size, the
// median time from navigation to the first menu over 20 loads in headless
// Chromium, and the same for a static page of the same size loaded in
// turn with it (the machine's own cost of reading that many bytes), the time for the generated 3,000-operation session pasted at
// once, and for 220 conversions pasted at once until the last is drawn
// (medians of 5), and a replay link of 100,000 and 400,000 answers.
// Usage: node meres.mjs PAGE SESSION_AWK
import { execFileSync } from "node:child_process";
import { mkdtempSync, statSync, writeFileSync } from "node:fs";
import { cpus, tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [lap, ulesAwk] = process.argv.slice(2);
const url = pathToFileURL(lap).href;
const bongeszo = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: mkdtempSync(join(tmpdir(), "komplex-chromium-")),
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-default-apps"],
});
const median = (t) => t.sort((a, b) => a - b)[Math.floor(t.length / 2)];

// The static page: the first menu as text, padded to the same size.
const statikus = join(mkdtempSync(join(tmpdir(), "komplex-meres-")), "statikus.html");
const fej = '<!doctype html><html lang="en"><title>static</title><pre id="kimenet">(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n</pre><!--';
writeFileSync(statikus, fej + "x".repeat(Math.max(0, statSync(lap).size - fej.length - 3)) + "-->");
async function betolt(cim) {
  const page = await bongeszo.newPage();
  const kezdet = performance.now();
  await page.goto(cim);
  await page.waitForFunction(() => document.getElementById("kimenet").textContent.includes("(2) Muveletek"),
    { polling: "mutation" });
  const ido = performance.now() - kezdet;
  await page.close();
  return ido;
}
const betoltesek = [];
const statikusan = [];
for (let i = 0; i < 20; i++) {
  betoltesek.push(await betolt(url));
  statikusan.push(await betolt(pathToFileURL(statikus).href));
}

// Five times: answers pasted at once on a fresh page, until kesz holds.
async function beillesztve(bemenet, kesz) {
  const idok = [];
  for (let i = 0; i < 5; i++) {
    const page = await bongeszo.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.komplex && window.komplex.tetlen());
    const kezdet = performance.now();
    await page.evaluate((b) => window.komplex.kuld(b), bemenet);
    await page.waitForFunction(kesz, { polling: 10 });
    idok.push(performance.now() - kezdet);
    await page.close();
  }
  return idok;
}
const ulesek = await beillesztve(execFileSync("awk", ["-f", ulesAwk]).toString(), () => window.komplex.allapot() !== null);
const rajzolasok = await beillesztve("1 1 3 4\n".repeat(220), () => window.komplex.abra().mutatott === 219);
// A replay link of n answers (conversions, four answers each) opened in a
// fresh tab: the time from navigation until the last result is drawn, and
// the longest gap between two frames in it (medians of 3).
async function linkrol(n) {
  const cim = url + "#be=" + encodeURIComponent(Array.from({ length: n }, (_, i) => ["1", "1", "3", "4"][i % 4]).join("\n"));
  const idok = [], resek = [];
  for (let i = 0; i < 3; i++) {
    const page = await bongeszo.newPage();
    await page.evaluateOnNewDocument(() => {
      window.keretek = [];
      const f = (t) => { window.keretek.push(t); requestAnimationFrame(f); };
      requestAnimationFrame(f);
    });
    const kezdet = performance.now();
    await page.goto(cim);
    await page.waitForFunction((db) => window.komplex && window.komplex.tetlen() && window.komplex.abra().mutatott === db / 4 - 1,
      { polling: 20, timeout: 300000 }, n);
    idok.push(performance.now() - kezdet);
    resek.push(await page.evaluate(() => Math.max(...window.keretek.map((t, k, a) => (k ? t - a[k - 1] : 0)))));
    await page.close();
  }
  return { ido: median(idok), res: median(resek) };
}
const linkek = [[100000, await linkrol(100000)], [400000, await linkrol(400000)]];
await bongeszo.close();

console.log(`Measured on ${new Date().toISOString().slice(0, 10)}, ${cpus().length} cores (${cpus()[0].model}), ` +
  `${execFileSync("/usr/bin/chromium", ["--version"]).toString().trim()}`);
console.log(`komplex.html: ${statSync(lap).size} bytes`);
console.log(`first menu after navigation: median ${median(betoltesek).toFixed(0)} ms over 20 loads; ` +
  `a static page of the same size ${median(statikusan).toFixed(0)} ms`);
console.log(`3,000 operations pasted at once: median ${median(ulesek).toFixed(0)} ms over 5 runs`);
console.log(`220 results pasted at once, the last drawn: median ${median(rajzolasok).toFixed(0)} ms over 5 runs`);
for (const [n, { ido, res }] of linkek) {
  console.log(`a link of ${n} answers, the last result drawn: median ${ido.toFixed(0)} ms over 3 runs, longest frame gap ${res.toFixed(0)} ms`);
}
