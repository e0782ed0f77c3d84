// komplex.html in Debian's Chromium, headless, driven over the DevTools
// protocol: sessions typed into the page as a person types them, whose saved
// session must be the native program's piped output byte for byte; the
// screen after each clear; the generated 3,000-operation session pasted at
// once; no request but the file itself; axe-core finds no violation; and
// screenshots at two sizes, kept for looking at.
// Usage: node bongeszo.mjs PAGE NATIVE_KOMPLEX SESSION_AWK OUTPUT_DIR
import { execFileSync, spawnSync } from "node:child_process";
import { mkdtempSync, mkdirSync, readFileSync, readdirSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [lap, nativ, ulesAwk, kimenetDir] = process.argv.slice(2);
const url = pathToFileURL(lap).href;
mkdirSync(kimenetDir, { recursive: true });
const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let hibak = 0;
function elvar(nev, kapott, vart) {
  if (kapott === vart) return;
  hibak++;
  console.error(`FAIL ${nev}\n  got:      ${JSON.stringify(kapott)}\n  expected: ${JSON.stringify(vart)}`);
}

const fomenu = "(0) Kilepes\n(1) Atvaltas\n(2) Muveletek\n";
const irany = "(1) Algebrai -> Polar\n(2) Polar -> Algebrai\n";
const forma = "Milyen adataid vannak?\n\t(1) Algebrai\n\t(2) Polar\n";
const muvmenu = "(+) Osszeadas\n(-) Kivonas\n(*) Szorzas\n(/) Osztas\n";

// Each case: the lines typed, whether input is then ended (as Ctrl+D), and
// what the screen shows at the end: what a terminal shows since the last
// clear, the answers echoed.
const esetek = [
  { nev: "conversion to polar form", sorok: ["1", "1", "3", "4"],
    kepernyo: irany + "1\nAdd meg a valos reszt: 3\nAdd meg a kepzetes reszt: 4\n" +
      "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu },
  { nev: "conversion to algebraic form", sorok: ["1", "2", "2", "90"],
    kepernyo: irany + "2\nAdd meg a sugarat: 2\nAdd meg a bezart szoget: 90\n" +
      "Algebrai: 0.00 + 2.00i\nPolar: 2.00 < 90.00 deg\n\n" + fomenu },
  { nev: "addition, one operand in each form", sorok: ["2", "+", "1", "1", "2", "2", "2", "90"],
    kepernyo: "Eredmeny:\nAlgebrai: 1.00 + 4.00i\nPolar: 4.12 < 75.96 deg\n\n" + fomenu },
  { nev: "subtraction", sorok: ["2", "-", "1", "1", "2", "1", "3", "4"],
    kepernyo: "Eredmeny:\nAlgebrai: -2.00 + -2.00i\nPolar: 2.83 < -135.00 deg\n\n" + fomenu },
  { nev: "multiplication", sorok: ["2", "*", "1", "1", "2", "1", "3", "4"],
    kepernyo: "Eredmeny:\nAlgebrai: -5.00 + 10.00i\nPolar: 11.18 < 116.57 deg\n\n" + fomenu },
  { nev: "division", sorok: ["2", "/", "1", "1", "2", "1", "3", "4"],
    kepernyo: "Eredmeny:\nAlgebrai: 0.44 + 0.08i\nPolar: 0.45 < 10.30 deg\n\n" + fomenu },
  { nev: "answers typed ahead on one line", sorok: ["1 1 3 4"],
    kepernyo: irany + "Add meg a valos reszt: Add meg a kepzetes reszt: " +
      "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu },
  { nev: "an unreadable number and its hint", sorok: ["1", "1", "x", "3", "4"],
    kepernyo: irany + "1\nAdd meg a valos reszt: x\nNem szam. Pelda: 3.5, -2, 1e3\n" +
      "Add meg a valos reszt: 3\nAdd meg a kepzetes reszt: 4\n" +
      "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu },
  { nev: "zero divided by zero", sorok: ["2", "/", "1", "0", "0", "1", "0", "0"],
    kepernyo: "Eredmeny:\nAlgebrai: -nan + -nani\nPolar: -nan < 0.00 deg\n\n" + fomenu },
  { nev: "an unknown sign, then the operation menu again", sorok: ["2", "x", "*"],
    kepernyo: muvmenu + "x\n" + muvmenu + "*\nEgyik:\n" + forma },
  { nev: "an invalid form clears its heading", sorok: ["2", "*", "9"], kepernyo: forma },
  { nev: "end of input inside a prompt", sorok: ["1", "1", "3"], vege: true, kepernyo: "Viszlat!" },
  { nev: "leaving with 0", sorok: ["0"], kepernyo: "Viszlat!" },
];

const bongeszo = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  userDataDir: mkdtempSync(join(tmpdir(), "komplex-chromium-")),
  args: ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--disable-default-apps", "--disable-features=Translate,MediaRouter"],
});
const keresek = [];

async function uj_lap(szelesseg = 1280, magassag = 800) {
  const page = await bongeszo.newPage();
  await page.setViewport({ width: szelesseg, height: magassag });
  page.on("request", (r) => {
    const u = r.url();
    if (u !== url && !u.startsWith("data:") && !u.startsWith("blob:")) keresek.push(u);
  });
  page.on("pageerror", (e) => { hibak++; console.error(`FAIL page error: ${e.message}`); });
  await page.goto(url);
  await page.waitForFunction(() => window.komplex && window.komplex.tetlen());
  return page;
}

async function tetlen(page) {
  await page.waitForFunction(() => window.komplex.tetlen(), { timeout: 60000 });
}

const kepernyo = (page) => page.$eval("#kimenet", (e) => e.textContent);

function nativan(bemenet) {
  const r = spawnSync(nativ, [], { input: bemenet });
  return { ki: r.stdout.toString("latin1"), allapot: r.status };
}

// Typed sessions, each on a fresh page.
for (const e of esetek) {
  const page = await uj_lap();
  elvar(`${e.nev}: the first menu`, await kepernyo(page), fomenu);
  for (const s of e.sorok) {
    await page.type("#bevitel", s);
    await page.keyboard.press("Enter");
    await tetlen(page);
  }
  if (e.vege) {
    await page.keyboard.down("Control");
    await page.keyboard.press("d");
    await page.keyboard.up("Control");
    await tetlen(page);
  }
  elvar(`${e.nev}: the screen`, await kepernyo(page), e.kepernyo);
  // Then the end of input, as at the end of a piped file.
  if (await page.evaluate(() => window.komplex.allapot()) === null) {
    await page.click("#vege");
    await tetlen(page);
  }
  const n = nativan(e.sorok.join("\n") + "\n");
  elvar(`${e.nev}: the exit status`, await page.evaluate(() => window.komplex.allapot()), n.allapot);
  elvar(`${e.nev}: the session's bytes`, await page.evaluate(() => window.komplex.naplo()), n.ki);
  await page.close();
}

// Save session: the file the button downloads, byte for byte the native
// program's piped output; then a new session without reloading.
{
  const page = await uj_lap();
  const letoltes = mkdtempSync(join(tmpdir(), "komplex-letoltes-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: letoltes });
  for (const s of ["2", "*", "2", "1", "170", "2", "1", "170", "0"]) {
    await page.type("#bevitel", s);
    await page.keyboard.press("Enter");
    await tetlen(page);
  }
  elvar("after leaving, the input is closed", await page.$eval("#bevitel", (e) => e.disabled), true);
  elvar("after leaving, focus is on New session", await page.evaluate(() => document.activeElement.id), "uj");
  await page.click("#mentes");
  let fajlok = [];
  for (let i = 0; i < 100 && fajlok.length === 0; i++) {
    await new Promise((r) => setTimeout(r, 100));
    fajlok = readdirSync(letoltes).filter((f) => !f.endsWith(".crdownload"));
  }
  elvar("Save session downloads one file", fajlok.join(), "komplex-session.txt");
  if (fajlok.length === 1) {
    elvar("the saved session", readFileSync(join(letoltes, fajlok[0]), "latin1"),
      nativan("2\n*\n2\n1\n170\n2\n1\n170\n0\n").ki);
  }
  rmSync(letoltes, { recursive: true, force: true });
  await page.click("#uj");
  await tetlen(page);
  elvar("New session starts the dialogue again", await kepernyo(page), fomenu);
  elvar("New session opens the input", await page.$eval("#bevitel", (e) => e.disabled), false);
  // Up recalls the last line typed.
  await page.type("#bevitel", "7");
  await page.keyboard.press("Enter");
  await tetlen(page);
  await page.keyboard.press("ArrowUp");
  elvar("Up recalls the last line", await page.$eval("#bevitel", (e) => e.value), "7");
  await page.close();
}

// The generated session, pasted at once.
{
  const bemenet = execFileSync("awk", ["-f", ulesAwk]).toString();
  const page = await uj_lap();
  const kezdet = Date.now();
  await page.evaluate((b) => window.komplex.kuld(b), bemenet);
  await page.waitForFunction(() => window.komplex.allapot() !== null, { timeout: 120000 });
  console.log(`3,000 operations pasted at once: ${Date.now() - kezdet} ms`);
  elvar("the 3,000-operation session's bytes", await page.evaluate(() => window.komplex.naplo()), nativan(bemenet).ki);
  await page.close();
}

// Accessibility and screenshots, in light and dark, at a phone's size and a
// laptop's, with a hint on the screen.
for (const [szelesseg, magassag] of [[390, 844], [1280, 800]]) {
  for (const sema of ["light", "dark"]) {
    const page = await uj_lap(szelesseg, magassag);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
    for (const s of ["1", "1", "3,5", "3", "4"]) {
      await page.type("#bevitel", s);
      await page.keyboard.press("Enter");
      await tetlen(page);
    }
    await page.evaluate(axe);
    const eredmeny = await page.evaluate(() => window.axe.run(document));
    for (const v of eredmeny.violations) {
      hibak++;
      console.error(`FAIL axe (${szelesseg}x${magassag}, ${sema}): ${v.id}: ${v.help} ${v.nodes.map((n) => n.target).join(" ")}`);
    }
    const meret = await page.$eval("#bevitel", (e) => parseFloat(getComputedStyle(e).fontSize));
    if (meret < 16) { hibak++; console.error(`FAIL the input's font is ${meret} px`); }
    const szeles = await page.evaluate(() => document.documentElement.scrollWidth);
    if (szeles > szelesseg) { hibak++; console.error(`FAIL the page is ${szeles} px wide at ${szelesseg}`); }
    elvar("focus stays in the input", await page.evaluate(() => document.activeElement.id), "bevitel");
    await page.screenshot({ path: join(kimenetDir, `komplex-${szelesseg}x${magassag}-${sema}.png`) });
    await page.close();
  }
}

await bongeszo.close();
for (const k of keresek) { hibak++; console.error(`FAIL a request: ${k}`); }
console.log(`${esetek.length} typed sessions, the saved session, the generated session, axe and screenshots` +
  ` in ${kimenetDir}: ${hibak} failures`);
process.exit(hibak === 0 ? 0 : 1);
