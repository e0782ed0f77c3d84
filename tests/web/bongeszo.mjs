// komplex.html in Debian's Chromium, headless, driven over the DevTools
// protocol: sessions typed into the page as a person types them, whose saved
// session must be the native program's piped output byte for byte; the
// screen after each clear; the generated 3,000-operation session pasted at
// once; no request but the file itself; axe-core finds no violation; and
// the diagram after each result; screenshots at two sizes, kept for looking at.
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
  // The prompts typed ahead of are still pending when the screen is cleared
  // before the result: they are written first, then cleared with the rest.
  { nev: "an operation typed ahead on one line", sorok: ["2 * 1 1 2 1 3 4"],
    kepernyo: "Eredmeny:\nAlgebrai: -5.00 + 10.00i\nPolar: 11.18 < 116.57 deg\n\n" + fomenu },
  { nev: "an unreadable number and its hint", sorok: ["1", "1", "x", "3", "4"],
    kepernyo: irany + "1\nAdd meg a valos reszt: x\nNem szam. Pelda: 3.5, -2, 1e3\n" +
      "Add meg a valos reszt: 3\nAdd meg a kepzetes reszt: 4\n" +
      "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu },
  // The browser build's own number reader and printer (src/kompat/kompat.h): a
  // hexadecimal answer is no number, and the longest field fills its room.
  { nev: "a hexadecimal answer is no number", sorok: ["1", "1", "0x10", "3", "4"],
    kepernyo: irany + "1\nAdd meg a valos reszt: 0x10\nNem szam. Pelda: 3.5, -2, 1e3\n" +
      "Add meg a valos reszt: 3\nAdd meg a kepzetes reszt: 4\n" +
      "Algebrai: 3.00 + 4.00i\nPolar: 5.00 < 53.13 deg\n\n" + fomenu },
  { nev: "the longest field", sorok: ["1", "1", "-3.4028235e38", "0"],
    kepernyo: irany + "1\nAdd meg a valos reszt: -3.4028235e38\nAdd meg a kepzetes reszt: 0\n" +
      "Algebrai: -340282346638528859811704183484516925440.00 + 0.00i\nPolar: inf < 180.00 deg\n\n" + fomenu },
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
// The clipboard, granted as a person grants it, so that Copy link and Copy
// result are read back from it.
await (await bongeszo.target().createCDPSession()).send("Browser.grantPermissions",
  { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
const vagolap = (page) => page.evaluate(() => navigator.clipboard.readText());

async function uj_lap(szelesseg = 1280, magassag = 800, arany = 1) {
  const page = await bongeszo.newPage();
  await page.setViewport({ width: szelesseg, height: magassag, deviceScaleFactor: arany });
  page.on("request", (r) => {
    const u = r.url();
    if (u.split("#")[0] !== url && !u.startsWith("data:") && !u.startsWith("blob:")) keresek.push(u);
  });
  page.on("pageerror", (e) => { hibak++; console.error(`FAIL page error: ${e.message}`); });
  await page.goto(url);
  await page.waitForFunction(() => window.komplex && window.komplex.tetlen());
  return page;
}

async function tetlen(page) {
  await page.waitForFunction(() => window.komplex.tetlen(), { timeout: 60000 });
}

// An answer typed as a person types it, then Enter, until the program waits again.
async function valaszol(page, szoveg) {
  await page.type("#bevitel", szoveg);
  await page.keyboard.press("Enter");
  await tetlen(page);
}
// The note by the input, or null.
const jegyzete = (page) => page.$eval("#ujra", (e) => (e.hidden ? null : e.textContent));

const kepernyo = (page) => page.$eval("#kimenet", (e) => e.textContent);

// Clicks a download button: the files it saved, by name, as bytes read as latin1.
async function letoltott(page, gomb) {
  const hova = mkdtempSync(join(tmpdir(), "komplex-letoltes-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: hova });
  await page.click(gomb);
  let fajlok = [];
  for (let i = 0; i < 100 && fajlok.length === 0; i++) {
    await new Promise((r) => setTimeout(r, 100));
    fajlok = readdirSync(hova).filter((f) => !f.endsWith(".crdownload"));
  }
  const tartalom = Object.fromEntries(fajlok.map((f) => [f, readFileSync(join(hova, f), "latin1")]));
  rmSync(hova, { recursive: true, force: true });
  return tartalom;
}

function nativan(bemenet) {
  const r = spawnSync(nativ, [], { input: bemenet });
  return { ki: r.stdout.toString("latin1"), allapot: r.status };
}

// Typed sessions, each on a fresh page.
for (const e of esetek) {
  const page = await uj_lap();
  elvar(`${e.nev}: the first menu`, await kepernyo(page), fomenu);
  for (const s of e.sorok) {
    await valaszol(page, s);
  }
  if (e.vege) {
    await page.keyboard.down("Control");
    await page.keyboard.press("d");
    await page.keyboard.up("Control");
    await tetlen(page);
  }
  elvar(`${e.nev}: the screen`, await kepernyo(page), e.kepernyo);
  // Then the end of input, as at the end of a piped file: End input takes
  // two presses, the first only asks again.
  if (await page.evaluate(() => window.komplex.allapot()) === null) {
    await page.click("#vege");
    elvar(`${e.nev}: one press of End input does not end`, await page.evaluate(() => window.komplex.allapot()), null);
    elvar(`${e.nev}: one press of End input says so`, await page.$eval("#ujra", (p) => (p.hidden ? null : p.textContent)),
      "Press End input again to end the session: the program then reads nothing more.");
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
  for (const s of ["2", "*", "2", "1", "170", "2", "1", "170", "0"]) {
    await valaszol(page, s);
  }
  elvar("after leaving, the input is closed", await page.$eval("#bevitel", (e) => e.disabled), true);
  elvar("after leaving, focus is on New session", await page.evaluate(() => document.activeElement.id), "uj");
  const mentett = await letoltott(page, "#mentes");
  elvar("Save session downloads one file", Object.keys(mentett).join(), "komplex-session.txt");
  if ("komplex-session.txt" in mentett) {
    elvar("the saved session", mentett["komplex-session.txt"], nativan("2\n*\n2\n1\n170\n2\n1\n170\n0\n").ki);
  }
  await page.click("#uj");
  await tetlen(page);
  elvar("New session starts the dialogue again", await kepernyo(page), fomenu);
  elvar("New session opens the input", await page.$eval("#bevitel", (e) => e.disabled), false);
  // Up recalls the last line typed.
  await valaszol(page, "7");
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

// The diagram after each result, at a phone's size and a laptop's, in light
// and dark: the legend's labels are the program's printed text (the result
// as the screen shows it, the operands as the native program prints them
// converted); each arrow ends where those values put it on the drawn axes,
// within a pixel; a number that cannot be drawn gets a note in words; the
// ticks are short and apart. Each case is checked with axe and kept as a
// screenshot; the input stays in view and keeps the focus; choosing an
// earlier result, by click or keyboard, draws it again; the diagram saves as
// an SVG file.
const abraEsetek = [
  { nev: "conversion-polar", atvaltas: ["1", "3", "4"] },
  // The part that pi = 3.14159265 leaves where the exact pi gives 0 is said.
  { nev: "conversion-algebraic", atvaltas: ["2", "2", "90"],
    megjegyzes: "The real part of the number, ~3.6e-9, would be 0 with the exact pi: the conversion takes pi as 3.14159265." },
  { nev: "conversion-with-hint", sorok: ["1", "1", "3,5", "3", "4"] },
  { nev: "addition", jel: "+", a: ["1", "1", "2"], b: ["2", "2", "90"],
    megjegyzes: "The real part of b, ~3.6e-9, would be 0 with the exact pi: the conversion takes pi as 3.14159265." },
  { nev: "subtraction", jel: "-", a: ["1", "-1", "2"], b: ["1", "3", "4"] },
  { nev: "multiplication", jel: "*", a: ["1", "1", "2"], b: ["1", "3", "4"] },
  { nev: "division", jel: "/", a: ["2", "4", "170"], b: ["2", "2", "-30"] },
  { nev: "lengths-a-million-apart", jel: "+", a: ["1", "1000000", "0"], b: ["1", "1", "1"], pont: "b" },
  { nev: "infinity", jel: "*", a: ["2", "3e38", "0"], b: ["2", "10", "0"], pont: "b",
    megjegyzes: "a * b is infinite: it has no arrow." },
  { nev: "not-a-number", jel: "/", a: ["1", "0", "0"], b: ["1", "0", "0"],
    megjegyzes: "a is zero: it has no arrow. b is zero: it has no arrow. a / b is not a number: it has no arrow." },
  { nev: "zero", atvaltas: ["1", "0", "0"], megjegyzes: "The number is zero: it has no arrow." },
  // An operand whose arrow would be 2 to 8 px long is a point.
  { nev: "a-short-operand", jel: "+", a: ["1", "100", "0"], b: ["1", "6", "0"], pont: "b", rovidNyil: true },
  // A small angle's arc stays visible; angles beyond a turn, either way.
  { nev: "a-small-angle", atvaltas: ["2", "50", "-5.44"] },
  { nev: "beyond-a-turn", atvaltas: ["2", "2", "400"] },
  { nev: "beyond-a-turn-backwards", atvaltas: ["2", "2", "-600"] },
  // Finite parts are drawn though the length overflowed; two decimals that
  // hide the size get a short form.
  { nev: "an-overflowed-length", atvaltas: ["1", "1e30", "0"],
    megjegyzes: "The number has a length too large for a float (inf): it is drawn from its parts." },
  { nev: "an-overflowed-square", jel: "*", a: ["1", "1e30", "1e30"], b: ["1", "1e30", "1e30"],
    megjegyzes: "a has a length too large for a float (inf): it is drawn from its parts. " +
      "b has a length too large for a float (inf): it is drawn from its parts. a * b is infinite: it has no arrow." },
  // A huge number's label in the plane takes the short forms; a length that
  // underflowed keeps its arc on the arrow's ray; a negative length gets a
  // dashed ray at the angle entered, where its arc ends.
  { nev: "a-huge-number", atvaltas: ["1", "1e30", "1e30"], sikCimke: ["~1e30 + ~1e30i", "inf < 45.00 deg"],
    megjegyzes: "The number has a length too large for a float (inf): it is drawn from its parts." },
  { nev: "an-underflowed-length", atvaltas: ["1", "1e-30", "-1e-30"], ellentett: false,
    ertekek: { z: ["1e-30", "-1e-30"] },
    megjegyzes: "The number has a length too small for a float (0.00): it is drawn from its parts." },
  { nev: "a-negative-length", atvaltas: ["2", "-2", "30"], ellentett: true, sikCimke: ["-1.73 + -1.00i", "-2.00 < 30.00 deg"],
    megjegyzes: "The number has a negative length: it points opposite its angle, the dashed ray." },
  { nev: "a-tiny-divisor", jel: "/", a: ["1", "1", "0"], b: ["1", "1e-20", "0"], pont: ["a", "b"],
    rovidek: { b: ["~1e-20 + 0.00i", "~1e-20 < 0.00 deg"], c: ["~1e20 + 0.00i", "~1e20 < 0.00 deg"], a: [] } },
];
for (const e of abraEsetek) {
  e.sorok ??= e.atvaltas ? ["1", ...e.atvaltas] : ["2", e.jel, ...e.a, ...e.b];
  e.megjegyzes ??= "";
}

// Both forms as the native program prints a number entered in the given
// form: [algebraic, polar], each without its heading.
function formak(szoveg) {
  const m = [...szoveg.matchAll(/Algebrai: (.*)\nPolar: (.*)\n/g)].pop();
  return m ? [m[1], m[2]] : null;
}
const nativFormak = (beiras) => formak(nativan(["1", ...beiras, "0"].join("\n") + "\n").ki);

// The arrows and ticks of the drawn diagram in screen pixels, its legend and note.
const rajz = (page) => page.evaluate(() => {
  const sik = document.getElementById("sik");
  const kepernyon = (el, x, y) => {
    const m = el.getScreenCTM();
    return [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f];
  };
  const a = (el, n) => Number(el.getAttribute(n));
  const osztasok = [...sik.querySelectorAll("g.osztas")].map((g) => {
    const l = g.querySelector("line");
    const t = g.querySelector("text");
    return { tengely: g.dataset.tengely, felirat: t ? t.textContent : null, ertek: Number(g.dataset.ertek),
      hol: kepernyon(l, (a(l, "x1") + a(l, "x2")) / 2, (a(l, "y1") + a(l, "y2")) / 2), doboz: t && t.getBoundingClientRect().toJSON() };
  });
  // The lines that no label may cross, on the screen: the axes, the
  // arrows, the dashed ray of a negative length, and each arc as chords of
  // at most 2 px.
  const vonalak = [...sik.querySelectorAll("line.nyil, line.ellentett, svg > line.tengely")].map((l) => ({
    mi: l.classList.contains("tengely") ? "an axis" : l.classList.contains("nyil") ? `${l.dataset.nev}'s arrow` : "the dashed ray",
    p: [...kepernyon(l, a(l, "x1"), a(l, "y1")), ...kepernyon(l, a(l, "x2"), a(l, "y2"))] }));
  for (const ut of sik.querySelectorAll("path.iv")) {
    const n = Math.max(2, Math.ceil(ut.getTotalLength() / 2));
    let elozo = null;
    for (let i = 0; i <= n; i++) {
      const q = ut.getPointAtLength((ut.getTotalLength() * i) / n);
      const most = kepernyon(ut, q.x, q.y);
      if (elozo) vonalak.push({ mi: "the arc", p: [...elozo, ...most] });
      elozo = most;
    }
  }
  const cimkek = [...sik.querySelectorAll("text.cimke, text.osztasfelirat")].map((t) => ({ t: t.textContent,
    mi: t.classList.contains("cimke") ? "label" : "tick label", d: t.getBoundingClientRect().toJSON() }));
  const szamok = Object.fromEntries([...sik.querySelectorAll("[data-nev]")].map((el) => [el.dataset.nev, {
    alak: el.tagName, hol: el.tagName === "circle" ? kepernyon(el, a(el, "cx"), a(el, "cy")) : kepernyon(el, a(el, "x2"), a(el, "y2")) }]));
  const lis = [...document.querySelectorAll("#jelmagyarazat li")];
  const jelmagyarazat = Object.fromEntries(lis.map((li) =>
    [li.dataset.nev, [li.querySelector(".alg").textContent, li.querySelector(".pol").textContent]]));
  const rovidek = Object.fromEntries(lis.map((li) => [li.dataset.nev, [...li.querySelectorAll(".rovid")].map((r) => r.textContent)]));
  const m = document.getElementById("megjegyzes");
  // The arc: its start and end on the screen, and its two flags.
  const ivEl = sik.querySelector("path.iv");
  let iv = null;
  if (ivEl) {
    const sz = ivEl.getAttribute("d").match(/-?[0-9.]+/g).map(Number);
    iv = { eleje: kepernyon(ivEl, sz[0], sz[1]), vege: kepernyon(ivEl, sz[7], sz[8]), nagy: sz[5], forgas: sz[6],
      hossz: ivEl.getTotalLength() * ivEl.getScreenCTM().a };
  }
  const szovegek = [...sik.querySelectorAll("text")].map((t) => ({ t: t.textContent, d: t.getBoundingClientRect().toJSON() }));
  const sikDoboz = sik.getBoundingClientRect();
  return { osztasok, szamok, jelmagyarazat, rovidek, iv, szovegek, vonalak, cimkek, sikMeret: [sikDoboz.width, sikDoboz.height],
    sikCimke: [...sik.querySelectorAll("text.cimke")].map((t) => t.textContent), ivjelek: sik.querySelectorAll(".ivjel").length, megjegyzes: m.hidden ? "" : m.textContent,
    cim: sik.querySelector("title").textContent, kep: sik.getAttribute("role"), sorrend: lis.map((li) => li.dataset.nev).join() };
});

// The screen point of a value, from the two ticks nearest the origin on each axis.
function helye(osztasok, re, im) {
  const skala = (tengely) => {
    const t = osztasok.filter((o) => o.tengely === tengely);
    const v = Math.min(...t.map((o) => Math.abs(o.ertek)));
    const pozitiv = t.find((o) => o.ertek === v);
    const negativ = t.find((o) => o.ertek === -v);
    const k = tengely === "x" ? 0 : 1;
    return { kozep: (pozitiv.hol[k] + negativ.hol[k]) / 2, egyseg: (pozitiv.hol[k] - negativ.hol[k]) / (2 * v) };
  };
  const x = skala("x");
  const y = skala("y");
  return [x.kozep + re * x.egyseg, y.kozep + im * y.egyseg];
}

// The arc of the printed angle fok: it starts on the positive real axis and
// ends on the arrow's ray, on one circle about the origin; the way it turns
// (sweep flag: 0 counterclockwise on the screen) and the large-arc flag put
// its swept angle at fok as the turn it ends on (fok % 360), within a
// degree; it is at least 8 px long, or else its sector is marked.
function ivetEllenoriz(nev, r, fok, [kx, ky]) {
  if (fok % 360 === 0) return;
  if (!r.iv) { hibak++; console.error(`FAIL ${nev}: no arc of the angle ${fok}`); return; }
  const [ox, oy] = helye(r.osztasok, 0, 0);
  const [sx, sy] = [r.iv.eleje[0] - ox, r.iv.eleje[1] - oy];
  const [vx, vy] = [r.iv.vege[0] - ox, r.iv.vege[1] - oy];
  const [ux, uy] = [kx - ox, ky - oy];
  const hibas = (miert) => { hibak++; console.error(`FAIL ${nev}: the arc of ${fok} deg ${miert}`); };
  if (Math.abs(sy) > 1 || sx <= 0) hibas(`starts at (${sx.toFixed(2)}, ${sy.toFixed(2)}) from the origin`);
  if (Math.abs(Math.hypot(sx, sy) - Math.hypot(vx, vy)) > 1) hibas("is not on a circle about the origin");
  // On the arrow's line (beyond the origin for a negative length).
  const tavolsag = Math.abs(ux * vy - uy * vx) / Math.hypot(ux, uy);
  if (tavolsag > 1) hibas(`ends off the arrow's line by ${tavolsag.toFixed(2)} px`);
  const vege = (Math.atan2(-vy, vx) * 180) / Math.PI;  // screen y grows downward
  const bejart = r.iv.forgas === 0 ? ((vege % 360) + 360) % 360 : -((((-vege) % 360) + 360) % 360);
  // Within a degree of a half turn either flag draws the same arc.
  if (Math.abs(Math.abs(bejart) - 180) > 1 && r.iv.nagy !== (Math.abs(bejart) > 180 ? 1 : 0)) hibas(`has the large-arc flag ${r.iv.nagy} for a sweep of ${bejart.toFixed(2)} deg`);
  const vart = fok % 360;
  if (Math.abs(bejart - vart) > 1 && Math.abs(Math.abs(bejart - vart) - 360) > 1 || Math.sign(bejart) !== Math.sign(vart)) {
    hibas(`sweeps ${bejart.toFixed(2)} deg, not ${vart.toFixed(2)}`);
  }
  if (r.iv.hossz < 8 && r.ivjelek !== 1) hibas(`is ${r.iv.hossz.toFixed(1)} px long`);
}

// No two texts of the diagram overlap by more than 2 px either way.
function atfedesek(nev, r) {
  const t = r.szovegek;
  for (let i = 0; i < t.length; i++) {
    for (let j = i + 1; j < t.length; j++) {
      const [p, q] = [t[i].d, t[j].d];
      const x = Math.min(p.right, q.right) - Math.max(p.left, q.left);
      const y = Math.min(p.bottom, q.bottom) - Math.max(p.top, q.top);
      if (x > 2 && y > 2) { hibak++; console.error(`FAIL ${nev}: "${t[i].t}" and "${t[j].t}" overlap by ${x.toFixed(1)} x ${y.toFixed(1)} px`); }
    }
  }
}

// Whether the segment [x1, y1, x2, y2] passes through the box d shrunk by
// a pixel (Liang-Barsky).
function atmegy([x1, y1, x2, y2], d) {
  const [bal, fent, jobb, lent] = [d.left + 1, d.top + 1, d.right - 1, d.bottom - 1];
  let t0 = 0, t1 = 1;
  const dx = x2 - x1, dy = y2 - y1;
  for (const [p, q] of [[-dx, x1 - bal], [dx, jobb - x1], [-dy, y1 - fent], [dy, lent - y1]]) {
    if (p === 0) { if (q < 0) return false; continue; }
    const t = q / p;
    if (p < 0) { if (t > t1) return false; if (t > t0) t0 = t; } else { if (t < t0) return false; if (t < t1) t1 = t; }
  }
  return true;
}
// No arrow, arc, axis or dashed ray runs through a number's label or a tick
// label; the crossings found, each said.
function keresztezesek(nev, r) {
  let db = 0;
  for (const c of r.cimkek) {
    const v = r.vonalak.find((v) => atmegy(v.p, c.d));
    if (v) { db++; hibak++; console.error(`FAIL ${nev}: ${v.mi} runs through the ${c.mi} "${c.t}"`); }
  }
  return db;
}
// Tick labels of one axis at least 6 px apart.
function osztasok_kozt(nev, r) {
  for (const tengely of ["x", "y"]) {
    const t = r.osztasok.filter((o) => o.tengely === tengely && o.doboz);
    for (let i = 0; i < t.length; i++) {
      for (let j = i + 1; j < t.length; j++) {
        const [p, q] = [t[i].doboz, t[j].doboz];
        const res = tengely === "x" ? Math.max(p.left, q.left) - Math.min(p.right, q.right) : Math.max(p.top, q.top) - Math.min(p.bottom, q.bottom);
        const egyutt = tengely === "x" ? p.top < q.bottom && q.top < p.bottom : p.left < q.right && q.left < p.right;
        if (egyutt && res < 6) { hibak++; console.error(`FAIL ${nev}: ticks ${t[i].felirat} and ${t[j].felirat} are ${res.toFixed(1)} px apart`); }
      }
    }
  }
}

function abratEllenoriz(nev, r, vart, e) {
  elvar(`${nev}: the diagram is an image`, r.kep, "img");
  elvar(`${nev}: the note`, r.megjegyzes, e.megjegyzes);
  for (const [n, [alg, pol]] of Object.entries(vart)) {
    elvar(`${nev}: ${n}'s labels`, JSON.stringify(r.jelmagyarazat[n]), JSON.stringify([alg, pol]));
    if (!r.cim.includes(`${alg} = ${pol}`)) { hibak++; console.error(`FAIL ${nev}: the text alternative lacks ${n}: ${r.cim}`); }
    // Drawable: finite parts, not both zero (a part that two decimals print
    // as 0.00 may still be drawn, as a point).
    const rajzolhato = !/nan/.test(alg + pol) && !/inf/.test(alg) && (alg !== "0.00 + 0.00i" || [].concat(e.pont).includes(n));
    elvar(`${nev}: ${n} is drawn`, n in r.szamok, rajzolhato);
    if (!rajzolhato || !(n in r.szamok)) continue;
    // Where two decimals print 0.00, the case gives the parts entered.
    const [re, im] = (e.ertekek?.[n] ?? alg.slice(0, -1).split(" + ")).map(Number);
    const [x, y] = helye(r.osztasok, re, im);
    const [kx, ky] = r.szamok[n].hol;
    if (Math.abs(kx - x) > 1 || Math.abs(ky - y) > 1) {
      hibak++;
      console.error(`FAIL ${nev}: ${n} ends at (${kx.toFixed(2)}, ${ky.toFixed(2)}), its value at (${x.toFixed(2)}, ${y.toFixed(2)})`);
    }
    elvar(`${nev}: ${n}'s shape`, r.szamok[n].alak, [].concat(e.pont).includes(n) ? "circle" : "line");
    if (e.rovidNyil && n === "b") {
      const [ox, oy] = helye(r.osztasok, 0, 0);
      const hossz = Math.hypot(x - ox, y - oy);
      if (!(hossz >= 2 && hossz <= 8)) { hibak++; console.error(`FAIL ${nev}: b is ${hossz.toFixed(2)} px long, not 2 to 8`); }
    }
    if (n === "z") ivetEllenoriz(nev, r, Number(pol.split(" < ")[1].split(" ")[0]), [kx, ky]);
  }
  elvar(`${nev}: the result's line is the legend's last, next to the plane`, r.sorrend.split(",").pop(), e.c);
  if (e.sikCimke) elvar(`${nev}: the number's label in the plane`, JSON.stringify(r.sikCimke), JSON.stringify(e.sikCimke));
  if (e.ellentett !== undefined) elvar(`${nev}: a dashed ray`, r.vonalak.some((v) => v.mi === "the dashed ray"), e.ellentett);
  keresztezesek(nev, r);
  osztasok_kozt(nev, r);
  for (const [n, rov] of Object.entries(e.rovidek ?? {})) {
    elvar(`${nev}: ${n}'s short forms`, JSON.stringify(r.rovidek[n]), JSON.stringify(rov.map((t) => `(${t})`)));
  }
  atfedesek(nev, r);
  for (const tengely of ["x", "y"]) {
    const t = r.osztasok.filter((o) => o.tengely === tengely);
    for (const o of t) if (o.felirat !== null && o.felirat.length > 7) { hibak++; console.error(`FAIL ${nev}: a long tick ${o.felirat}`); }
    // One notation per axis.
    const kitevos = t.filter((o) => o.felirat !== null && o.felirat.includes("e")).length;
    if (kitevos !== 0 && kitevos !== t.filter((o) => o.felirat !== null).length) { hibak++; console.error(`FAIL ${nev}: ticks ${t.map((o) => o.felirat)} mix notations`); }
    for (let i = 0; i < t.length; i++) {
      for (let j = i + 1; j < t.length; j++) {
        const [p, q] = [t[i].doboz, t[j].doboz];
        if (p && q && p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) {
          hibak++;
          console.error(`FAIL ${nev}: ticks ${t[i].felirat} and ${t[j].felirat} overlap`);
        }
      }
    }
  }
}

for (const e of abraEsetek) {
  e.c = e.jel ? "c" : "z";
  e.operandusok = e.jel ? { a: nativFormak(e.a), b: nativFormak(e.b) } : {};
}
for (const [szelesseg, magassag] of [[390, 844], [1280, 800]]) {
  for (const sema of ["light", "dark"]) {
    const page = await uj_lap(szelesseg, magassag);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
    const hol = `${szelesseg}x${magassag}, ${sema}`;
    for (const [i, e] of abraEsetek.entries()) {
      for (const s of e.sorok) {
        await valaszol(page, s);
      }
      await page.waitForFunction((n) => { const a = window.komplex.abra(); return a.osszes === n && a.mutatott === n - 1; }, {}, i + 1);
      const vart = { ...e.operandusok, [e.c]: formak(await kepernyo(page)) };
      abratEllenoriz(`${e.nev} (${hol})`, await rajz(page), vart, e);
      await page.evaluate(axe);
      const eredmeny = await page.evaluate(() => window.axe.run(document));
      for (const v of eredmeny.violations) {
        hibak++;
        console.error(`FAIL axe (${e.nev}, ${hol}): ${v.id}: ${v.help} ${v.nodes.map((n) => n.target).join(" ")}`);
      }
      const meret = await page.$eval("#bevitel", (el) => parseFloat(getComputedStyle(el).fontSize));
      if (meret < 16) { hibak++; console.error(`FAIL the input's font is ${meret} px`); }
      const szeles = await page.evaluate(() => document.documentElement.scrollWidth);
      if (szeles > szelesseg) { hibak++; console.error(`FAIL ${e.nev}: the page is ${szeles} px wide at ${szelesseg}`); }
      elvar(`${e.nev} (${hol}): focus stays in the input`, await page.evaluate(() => document.activeElement.id), "bevitel");
      // The input, and the log's newest line above it, in view; on a phone
      // the plane too.
      const bevitel = await page.$eval("#bevitel", (el) => { const d = el.getBoundingClientRect(); return [d.top, d.bottom]; });
      if (bevitel[0] < -1 || bevitel[1] > magassag + 1) {
        hibak++;
        console.error(`FAIL ${e.nev} (${hol}): the input is out of view, at ${bevitel.join(" to ")}`);
      }
      // On a phone the question by the input stands for the log's end.
      const naplo = await page.$eval(szelesseg >= 960 ? "#kimenet" : "#kerdes", (el) => el.getBoundingClientRect().bottom);
      if (naplo < 16 || naplo > magassag) { hibak++; console.error(`FAIL ${e.nev} (${hol}): the log's end is out of view, at ${naplo}`); }
      const sik = await page.$eval("#sik", (el) => { const d = el.getBoundingClientRect(); return [d.top, d.bottom]; });
      if (szelesseg < 960 && (sik[0] < -1 || sik[1] > magassag + 1)) {
        hibak++;
        console.error(`FAIL ${e.nev} (${hol}): the plane is out of view, at ${sik.join(" to ")}`);
      }
      await page.screenshot({ path: join(kimenetDir, `abra-${e.nev}-${szelesseg}x${magassag}-${sema}.png`) });
    }
    // An earlier result chosen from the list, by click, then by keyboard.
    // The diagram comes into view with it, the list scrolled however far.
    const elso = abraEsetek[0];
    await page.evaluate(() => { document.getElementById("oldal").scrollTop = 1e6; window.scrollTo(0, 1e6); });
    await page.click('#eredmenyek button[data-sorszam="0"]');
    await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
    const sikHol = await page.$eval("#sik", (el) => { const d = el.getBoundingClientRect(); return [d.top, d.bottom]; });
    if (sikHol[0] < -1 || sikHol[1] > magassag + 1) {
      hibak++;
      console.error(`FAIL the first result chosen again (${hol}): its plane at ${sikHol.join(" to ")}`);
    }
    abratEllenoriz(`the first result chosen again (${hol})`, await rajz(page), { z: nativFormak(elso.atvaltas) }, elso);
    elvar(`the chosen result is marked (${hol})`,
      await page.$eval('#eredmenyek button[aria-current="true"]', (b) => b.dataset.sorszam), "0");
    // By keyboard: the list is one Tab stop, and the arrow keys move in it
    // (newest first, so down is older).
    await page.focus('#eredmenyek button[data-sorszam="6"]');
    await page.keyboard.press("ArrowDown");
    elvar(`ArrowDown moves to the older result (${hol})`,
      await page.evaluate(() => document.activeElement.dataset.sorszam), "5");
    elvar(`the list is one Tab stop (${hol})`,
      await page.$$eval('#eredmenyek button[tabindex="0"]', (g) => g.map((b) => b.dataset.sorszam).join()), "5");
    for (const [gomb, hova] of [["ArrowUp", "6"], ["End", "0"], ["Home", String(abraEsetek.length - 1)], ["ArrowUp", String(abraEsetek.length - 1)]]) {
      await page.keyboard.press(gomb);
      elvar(`${gomb} in the list (${hol})`, await page.evaluate(() => document.activeElement.dataset.sorszam), hova);
    }
    await page.focus('#eredmenyek button[data-sorszam="5"]');
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.komplex.abra().mutatott === 5);
    const szorzas = abraEsetek[5];
    abratEllenoriz(`the multiplication chosen again by keyboard (${hol})`, await rajz(page),
      { ...szorzas.operandusok, c: ["-5.00 + 10.00i", "11.18 < 116.57 deg"] }, szorzas);
    elvar(`the status line says which result is shown (${hol})`, await page.$eval("#allapot", (p) => p.textContent),
      `Showing result 6 of ${abraEsetek.length}: a * b = -5.00 + 10.00i`);
    // The focus ring of a row is drawn inside the list's scroll box.
    elvar(`the list's focus ring is inside its box (${hol})`,
      await page.$eval("#eredmenyek button:focus", (b) => getComputedStyle(b).outlineOffset), "-3px");
    await page.screenshot({ path: join(kimenetDir, `lista-${szelesseg}x${magassag}-${sema}.png`) });
    await page.close();
  }
}

// A seeded sweep of random results at both sizes: parts from 1e-4 to 1e7
// of either sign, zeros and negative zeros, angles to two turns either
// way, in conversions and the four operations. No two texts of a diagram
// overlap, no line runs through a label, tick labels stay apart, and every
// arc turns by its printed angle.
function veletlen(mag) {  // mulberry32
  let a = mag;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
function sorsol(v) {
  const resz = () => {
    const u = v();
    if (u < 0.05) return "-0";
    if (u < 0.08) return "0";
    return (v() < 0.5 ? "-" : "") + Math.pow(10, -4 + 11 * v()).toPrecision(4);
  };
  const szam = () => (v() < 0.5 ? ["1", resz(), resz()] : ["2", resz(), (-720 + 1440 * v()).toFixed(2)]);
  if (v() < 0.4) return ["1", ...szam()];
  return ["2", "+-*/"[Math.floor(v() * 4)], ...szam(), ...szam()];
}
for (const [szelesseg, magassag] of [[390, 844], [1280, 800]]) {
  const page = await uj_lap(szelesseg, magassag);
  const v = veletlen(20261216);
  let ivek = 0, keresztek = 0;
  for (let i = 0; i < 200; i++) {
    const sorok = sorsol(v);
    await page.evaluate((t) => window.komplex.kuld(t), sorok.join("\n") + "\n");
    await page.waitForFunction((n) => { const a = window.komplex.abra(); return a.osszes === n && a.mutatott === n - 1; }, {}, i + 1);
    const r = await rajz(page);
    const nev = `random result ${i + 1} (${sorok.join(" ")}; ${szelesseg}x${magassag})`;
    atfedesek(nev, r);
    keresztek += keresztezesek(nev, r);
    osztasok_kozt(nev, r);
    if (r.jelmagyarazat.z && r.szamok.z) {
      ivetEllenoriz(nev, r, Number(r.jelmagyarazat.z[1].split(" < ")[1].split(" ")[0]), r.szamok.z.hol);
      if (r.iv) ivek++;
    }
    if (i % 40 === 0) await page.screenshot({ path: join(kimenetDir, `veletlen-${i + 1}-${szelesseg}x${magassag}.png`) });
  }
  console.log(`200 random results at ${szelesseg}x${magassag}: ${ivek} arcs checked, ${keresztek} labels crossed by a line`);
  await page.close();
}

// A phone with the keyboard up (a 390x450 view, the input focused), and the
// page zoomed to 200 and 400 % (640x400 at twice the pixels, 320x200 at four
// times), through four results of a mixed session: at each prompt the
// question by the input is the whole question on one line (a menu with its
// heading and every choice), in view above the input, with its English;
// after each result the result's legend line, its arrow and the plane are in
// view, the plane's 12 px text at least 9 CSS px, and nothing scrolls sideways.
const MENU = "(0) Kilepes  (1) Atvaltas  (2) Muveletek";
const FORMA = "Milyen adataid vannak?  (1) Algebrai  (2) Polar";
const kerdesek = {
  konverzio: [MENU, "(1) Algebrai -> Polar  (2) Polar -> Algebrai"],
  muvelet: [MENU, "(+) Osszeadas  (-) Kivonas  (*) Szorzas  (/) Osztas", `Egyik:  ${FORMA}`],
};
const ules = [
  [["1", MENU], ["1", kerdesek.konverzio[1]], ["3", "Add meg a valos reszt:"], ["4", "Add meg a kepzetes reszt:"]],
  [["2", MENU], ["*", kerdesek.muvelet[1]], ["1", kerdesek.muvelet[2]], ["1", "Add meg a valos reszt:"], ["2", "Add meg a kepzetes reszt:"],
    ["2", `Masik  ${FORMA}`], ["2", "Add meg a sugarat:"], ["90", "Add meg a bezart szoget:"]],
  [["1", MENU], ["2", kerdesek.konverzio[1]], ["2", "Add meg a sugarat:"], ["120", "Add meg a bezart szoget:"]],
  [["2", MENU], ["/", kerdesek.muvelet[1]], ["2", kerdesek.muvelet[2]], ["4", "Add meg a sugarat:"], ["170", "Add meg a bezart szoget:"],
    ["2", `Masik  ${FORMA}`], ["2", "Add meg a sugarat:"], ["-30", "Add meg a bezart szoget:"]],
];
for (const [szelesseg, magassag, arany, hol] of [[390, 450, 1, "keyboard up"], [640, 400, 2, "200 % zoom"], [320, 200, 4, "400 % zoom"]]) {
  const page = await uj_lap(szelesseg, magassag, arany);
  await page.focus("#bevitel");
  // Measured after the frame that follows the output, where the page updates.
  const nezet = () => page.evaluate(async () => {
    await new Promise(requestAnimationFrame);
    await new Promise(requestAnimationFrame);
    const d = (el) => { const r = el.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
    const q = (s) => document.querySelector(s);
    const sik = q("#sik");
    const nyil = sik.querySelector("line.nyil[data-nev=c], line.nyil[data-nev=z]");
    let hegy = null;
    if (nyil) {
      const m = nyil.getScreenCTM();
      const [x, y] = [Number(nyil.getAttribute("x2")), Number(nyil.getAttribute("y2"))];
      hegy = [m.a * x + m.c * y + m.e, m.b * x + m.d * y + m.f];
    }
    return { kerdes: q("#kerdes [lang=hu]")?.textContent ?? "", angol: q("#kerdes .angol")?.textContent ?? "", hol: d(q("#kerdes")),
      bevitel: d(q("#bevitel")), sor: q("#jelmagyarazat li:last-child") && d(q("#jelmagyarazat li:last-child")),
      sik: d(sik), hegy, szeles: document.documentElement.scrollWidth, betu: (Math.min(sik.clientWidth, sik.clientHeight) / 300) * 12 };
  });
  const lathato = (d) => d && d[1] >= -1 && d[3] <= magassag + 1;
  for (const [k, valaszok] of ules.entries()) {
    for (const [valasz, kerdes] of valaszok) {
      const n = await nezet();
      elvar(`${hol}: the question by the input before "${valasz}"`, n.kerdes, kerdes);
      if (n.angol === "") { hibak++; console.error(`FAIL ${hol}: no English beside "${n.kerdes}"`); }
      if (!(lathato(n.hol) && n.hol[3] <= n.bevitel[1] + 1 && lathato(n.bevitel))) {
        hibak++;
        console.error(`FAIL ${hol}: the question at ${n.hol}, the input at ${n.bevitel}, before "${valasz}"`);
      }
      await valaszol(page, valasz);
    }
    await page.waitForFunction((i) => window.komplex.abra().mutatott === i, {}, k);
    const n = await nezet();
    const mi = `${hol}, after result ${k + 1}`;
    // Zoomed to 400 % the plane is taller than the view: the page scrolls
    // to it, and its arrow stays inside it.
    const kell = szelesseg >= 390 ? lathato : (d) => d !== null;
    if (!kell(n.sor)) { hibak++; console.error(`FAIL ${mi}: the result's legend line at ${n.sor}`); }
    if (!(n.hegy && n.hegy[0] >= n.sik[0] && n.hegy[0] <= n.sik[2] && n.hegy[1] >= n.sik[1] && n.hegy[1] <= n.sik[3] &&
          (szelesseg < 390 || (n.hegy[1] >= 0 && n.hegy[1] <= magassag)))) {
      hibak++;
      console.error(`FAIL ${mi}: the result's arrow ends at ${n.hegy}, the plane at ${n.sik}`);
    }
    if (szelesseg >= 390 && !(n.sik[1] >= -1 && n.sik[3] <= magassag + 1)) { hibak++; console.error(`FAIL ${mi}: the plane at ${n.sik}`); }
    if (n.betu < 9) { hibak++; console.error(`FAIL ${mi}: the plane's text is ${n.betu.toFixed(1)} px`); }
    if (n.szeles > szelesseg) { hibak++; console.error(`FAIL ${mi}: the page is ${n.szeles} px wide`); }
    await page.screenshot({ path: join(kimenetDir, `${hol.replace(/[ %]+/g, "-")}-${szelesseg}x${magassag}-${k + 1}.png`) });
  }
  await page.close();
}

// A link that replays the session: the answers typed, in the address's
// fragment, kept current; Copy link puts it on the clipboard and says so.
// Opened in another tab, it prints the same bytes, asks for nothing and
// says what it replayed; further answers join it in the address; a second
// link opened in the same tab starts a session of its own; a link that
// cannot be read says so and starts an empty session.
{
  const page = await uj_lap();
  const valaszok = ["2", "/", "1", "1", "2", "2", "2", "-30", "1", "1", "3,5", "3", "4"];
  for (const s of valaszok) {
    await valaszol(page, s);
  }
  await page.evaluate(() => new Promise(requestAnimationFrame));  // the frame that sets the link
  const link = await page.$eval("#ismetles", (a) => a.href);
  const toredek = "#be=" + encodeURIComponent(valaszok.join("\n"));
  elvar("the replay link's fragment", link.slice(link.indexOf("#")), toredek);
  await page.waitForFunction((t) => location.hash === t, { timeout: 5000 }, toredek).catch(() => {});
  elvar("the address is the replay link", await page.evaluate(() => location.hash), toredek);
  await page.click("#link-masol");
  await page.waitForFunction(() => document.getElementById("masolva").textContent !== "");
  elvar("Copy link copies the link", await vagolap(page), link);
  elvar("Copy link says so", await page.$eval("#masolva", (s) => s.textContent), "Copied the link (13 answers).");
  const masik = await bongeszo.newPage();
  masik.on("request", (r) => { if (r.url().split("#")[0] !== url && !r.url().startsWith("data:")) keresek.push(r.url()); });
  await masik.goto(link);
  await masik.waitForFunction(() => window.komplex && window.komplex.tetlen() && window.komplex.abra().osszes === 2);
  elvar("the replayed session's bytes", await masik.evaluate(() => window.komplex.naplo()), await page.evaluate(() => window.komplex.naplo()));
  elvar("the replay is said", await jegyzete(masik), "Replayed 13 answers from the link.");
  for (const s of ["1", "1", "5", "12"]) {
    await valaszol(masik, s);
  }
  const tovabb = "#be=" + encodeURIComponent([...valaszok, "1", "1", "5", "12"].join("\n"));
  await masik.waitForFunction((t) => location.hash === t, { timeout: 5000 }, tovabb).catch(() => {});
  elvar("the address keeps the answers after the link's", await masik.evaluate(() => location.hash), tovabb);
  await masik.evaluate(() => { location.hash = "#be=1%0A2%0A2%0A90"; });
  await masik.waitForFunction(() => window.komplex.tetlen() && window.komplex.abra().osszes === 1);
  elvar("a second link in the same tab replays on its own", await masik.evaluate(() => window.komplex.naplo()),
    nativan("1\n2\n2\n90\n").ki.replace(/Viszlat!$/, ""));
  elvar("the second replay is said", await jegyzete(masik), "Replayed 4 answers from the link.");
  await masik.evaluate(() => { location.hash = "#be=%E0%A4%A"; });
  await masik.waitForFunction(() => window.komplex.tetlen() && window.komplex.abra().osszes === 0);
  elvar("a link that cannot be read is said", await jegyzete(masik), "This link could not be read: the session starts empty.");
  elvar("a link that cannot be read starts an empty session", await kepernyo(masik), fomenu);
  elvar("a link that cannot be read leaves the address", await masik.evaluate(() => location.hash), "");
  await masik.screenshot({ path: join(kimenetDir, "link-hibas-1280x800.png") });
  await masik.close();
  await page.close();
}

// Direct entry: a number or an operation typed whole at the main menu, a
// number at a form question and at a number prompt, each typed as its
// answers (said by the input) so that the session's bytes are the native
// program's for those answers; an entry that cannot be read, or in the
// wrong form, types nothing and keeps the line. The legend's phasor and
// exponential forms, Copy result, and the unit j, which leaves the log as
// it is.
{
  const page = await uj_lap();
  const valaszok = [];
  for (const [be, mint] of [
    ["3+4i", ["1", "1", "3", "4"]],
    ["2∠90°", ["1", "2", "2", "90"]],
    ["(1+2i)*(3-4i)", ["2", "*", "1", "1", "2", "1", "3", "-4"]],
    ["1", ["1"]], ["1", ["1"]], ["3 - 4j", ["3", "-4"]],
    ["2", ["2"]], ["/", ["/"]], ["2 cis -30", ["2", "2", "-30"]], ["2", ["2"]], ["4<170", ["4", "170"]],
  ]) {
    await valaszol(page, be);
    valaszok.push(...mint);
    if (mint.length > 1) elvar(`"${be}" is said as its answers`, await jegyzete(page), `Typed as the answers ${mint.join(" ")}.`);
  }
  await page.waitForFunction(() => window.komplex.abra().mutatott === 4);
  elvar("direct entries: the session's bytes", await page.evaluate(() => window.komplex.naplo()),
    nativan(valaszok.join("\n") + "\n").ki.replace(/Viszlat!$/, ""));
  const elotte = await kepernyo(page);
  await valaszol(page, "3+4k");
  elvar("an entry that cannot be read is said", await jegyzete(page), '"3+4k" could not be read: the page takes 3+4i, 3-4j, -4i, ' +
    "2∠90, 2∠90°, 2<90, 2 cis 90, and two of them with + - * / × ÷ between, as (1+2i)*(2∠90).");
  elvar("an entry that cannot be read types nothing", await kepernyo(page), elotte);
  elvar("an entry that cannot be read stays in the input", await page.$eval("#bevitel", (b) => b.value), "3+4k");
  await page.$eval("#bevitel", (b) => { b.value = ""; });
  await valaszol(page, "1");
  await valaszol(page, "2");
  await valaszol(page, "3+4i");
  elvar("a number in the other form is said", await jegyzete(page),
    "This prompt asks for the polar form (the length, then the angle in degrees): write the number as 2∠90.");
  elvar("the question by the input shows the entry", await page.$eval("#kerdes .angol", (e) => e.textContent),
    "enter the length \u2014 or both: 2∠90");
  await page.$eval("#bevitel", (b) => { b.value = ""; });
  await valaszol(page, "2∠120");
  await page.waitForFunction(() => window.komplex.abra().mutatott === 5);
  const jelolesek = () => page.$$eval("#jelmagyarazat li", (l) => l.map((li) =>
    [li.querySelector(".alg").textContent, li.querySelector(".fazor").textContent, li.querySelector(".exp").textContent]));
  elvar("the phasor and exponential forms", JSON.stringify(await jelolesek()),
    JSON.stringify([["-1.00 + 1.73i", "2.00∠120.00°", "2.00·e^(2.09i)"]]));
  await page.click("#masol");
  await page.waitForFunction(() => document.getElementById("masolt").textContent !== "");
  elvar("Copy result copies the result", await vagolap(page),
    "Algebrai: -1.00 + 1.73i\nPolar: 2.00 < 120.00 deg\n2.00∠120.00° = 2.00·e^(2.09i)\n");
  elvar("Copy result says so", await page.$eval("#masolt", (p) => p.textContent), "Copied result 6.");
  const naplo = await page.evaluate(() => window.komplex.naplo());
  const log = await kepernyo(page);
  await page.click("#j-egyseg");
  elvar("the unit j in the legend", JSON.stringify(await jelolesek()), JSON.stringify([["-1.00 + 1.73j", "2.00∠120.00°", "2.00·e^(2.09j)"]]));
  elvar("the unit j in the list", await page.$eval('#eredmenyek button[data-sorszam="5"]', (b) => b.textContent), "6. z = -1.00 + 1.73j");
  elvar("the unit j leaves the log", await kepernyo(page), log);
  elvar("the unit j leaves the session's bytes", await page.evaluate(() => window.komplex.naplo()), naplo);
  // The working: the program's formulas with its values, the legend's
  // digits; every digit of the floats on demand; a quirk said.
  await page.click('#eredmenyek button[data-sorszam="2"]');
  await page.waitForFunction(() => window.komplex.abra().mutatott === 2);
  await page.click("#munka summary");
  const munka = () => page.evaluate(() => [...document.querySelectorAll("#lepesek li, #miert li")].map((l) => l.textContent));
  elvar("the working of a product", JSON.stringify(await munka()), JSON.stringify([
    "r = a.r · b.r = 2.24 · 5.00 = 11.18", "φ = a.φ + b.φ = 63.43 + -53.13 = 10.30°",
    "θ = φ · 3.14159265 / 180 = 10.30 · 3.14159265 / 180 = 0.18 rad", "x = r · cos θ = 11.18 · cos 0.18 = 11.00",
    "y = r · sin θ = 11.18 · sin 0.18 = 2.00"]));
  await page.click("#minden-jegy");
  elvar("the working with every digit", (await munka())[0], "r = a.r · b.r = 2.2360680103302001953125 · 5 = 11.180339813232421875");
  await page.click("#minden-jegy");
  await page.click('#eredmenyek button[data-sorszam="0"]');
  await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
  elvar("the working of a conversion to the polar form", JSON.stringify(await munka()), JSON.stringify([
    "r = √(x² + y²) = √(3.00² + 4.00²) = 5.00", "φ = atan2(y, x) · 180 / 3.14159265 = atan2(4.00, 3.00) · 180 / 3.14159265 = 53.13°"]));
  await valaszol(page, "2∠400");
  await page.waitForFunction(() => window.komplex.abra().mutatott === 6);
  elvar("the working of a conversion to the algebraic form, and its quirk", JSON.stringify(await munka()), JSON.stringify([
    "θ = φ · 3.14159265 / 180 = 400.00 · 3.14159265 / 180 = 6.98 rad", "x = r · cos θ = 2.00 · cos 6.98 = 1.53",
    "y = r · sin θ = 2.00 · sin 6.98 = 1.29",
    "The angle of the number, 400.00°, is kept as computed: the program does not reduce it to -180..180."]));
  await page.evaluate(axe);
  for (const v of (await page.evaluate(() => window.axe.run(document))).violations) {
    hibak++;
    console.error(`FAIL axe (direct entry, the notations): ${v.id}: ${v.help} ${v.nodes.map((n) => n.target).join(" ")}`);
  }
  await page.screenshot({ path: join(kimenetDir, "bejegyzes-1280x800.png") });
  await page.close();
}

// The working and the notations shown, at both sizes in both schemes: axe
// finds nothing, and each is kept as a screenshot.
for (const [szelesseg, magassag] of [[390, 844], [1280, 800]]) {
  for (const sema of ["light", "dark"]) {
    const page = await uj_lap(szelesseg, magassag);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: sema }]);
    await page.type("#bevitel", "(1+2i)*(3-4i)");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
    await page.click("#munka summary");
    await page.evaluate(axe);
    for (const v of (await page.evaluate(() => window.axe.run(document))).violations) {
      hibak++;
      console.error(`FAIL axe (the working, ${szelesseg}x${magassag}, ${sema}): ${v.id}: ${v.help} ${v.nodes.map((n) => n.target).join(" ")}`);
    }
    await page.$eval("#munka", (d) => d.scrollIntoView({ block: "end" }));
    await page.screenshot({ path: join(kimenetDir, `munka-${szelesseg}x${magassag}-${sema}.png`) });
    await page.type("#bevitel", "2∠120");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.komplex.abra().mutatott === 1);
    await page.$eval("#munka", (d) => d.scrollIntoView({ block: "end" }));
    await page.screenshot({ path: join(kimenetDir, `munka-atvaltas-${szelesseg}x${magassag}-${sema}.png`) });
    await page.close();
  }
}

// The English key: its Hungarian words are the program's own, every one of
// them printed by the native program in a session that meets every text.
{
  const page = await uj_lap();
  const r = spawnSync(nativ, [], { input: "1\n1\nx\n3\n4\n1\n2\n2\n90\n2\nx\n+\n1\n1\n2\n2\n2\n90\n1\n1\n1e39\n0\n0\n" });
  const kiirt = r.stdout.toString("latin1") + "\n" + r.stderr.toString("latin1");
  const szavak = await page.evaluate(() => window.komplex.szotar());
  for (const hu of szavak) {
    const szelen = new RegExp(`(^|[\\s])${hu.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")}($|[\\s])`, "m");
    if (!szelen.test(kiirt)) { hibak++; console.error(`FAIL the English key's "${hu}" is not what the program prints`); }
  }
  elvar("the key lists the words the question line glosses",
    JSON.stringify(await page.$$eval("#kulcs dt", (d) => d.map((t) => t.textContent))), JSON.stringify(szavak));
  await page.close();
}

// A first minute without Hungarian: an English key beside the dialogue, open
// on a wide screen and closed on a phone, dismissed with a click; and a note
// by the input when a menu is shown again because the answer typed was not
// a choice (the clear took the answer away), gone with the next answer.
for (const [szelesseg, magassag] of [[1280, 800], [390, 844]]) {
  const page = await uj_lap(szelesseg, magassag);
  const hol = `${szelesseg}x${magassag}`;
  const nyitva = () => page.$eval("#kulcs", (d) => d.open);
  elvar(`the English key is open beside the dialogue (${hol})`, await nyitva(), szelesseg >= 960);
  await page.click("#kulcs summary");
  elvar(`a click on the key's summary toggles it (${hol})`, await nyitva(), szelesseg < 960);
  elvar(`no note at the start (${hol})`, await jegyzete(page), null);
  await valaszol(page, "7");
  elvar(`a refused menu choice is noted (${hol})`, await jegyzete(page), '"7" is not one of the choices: the menu is shown again.');
  elvar(`the log is the menu alone (${hol})`, await page.$eval("#kimenet", (k) => k.textContent), fomenu);
  await page.screenshot({ path: join(kimenetDir, `ujra-${hol}.png`) });
  await valaszol(page, "1");
  elvar(`the note goes with the next answer (${hol})`, await jegyzete(page), null);
  await valaszol(page, "1");
  await valaszol(page, "3");
  await valaszol(page, "4");
  await valaszol(page, "9");
  elvar(`a refused choice below a result is noted (${hol})`, await jegyzete(page), '"9" is not one of the choices: the menu is shown again.');
  await valaszol(page, "2");
  await valaszol(page, "x");
  elvar(`a refused operation sign is noted (${hol})`, await jegyzete(page), '"x" is not one of the choices: the menu is shown again.');
  await valaszol(page, "+");
  elvar(`a valid sign leaves no note (${hol})`, await jegyzete(page), null);
  await page.close();
}

// The results list costs the keyboard the same few Tab stops however long it
// grows: from Save diagram to the input, before and after 200 more results.
// And once the session has ended, the disabled input and button look it.
{
  const page = await uj_lap();
  const tabok = async () => {
    await page.focus("#abra-mentes");
    for (let n = 1; n <= 500; n++) {
      await page.keyboard.press("Tab");
      if (await page.evaluate(() => document.activeElement.id === "bevitel")) return n;
    }
    return -1;
  };
  await page.evaluate(() => window.komplex.kuld("1 1 3 4\n".repeat(3)));
  await page.waitForFunction(() => window.komplex.abra().mutatott === 2);
  const elotte = await tabok();
  await page.evaluate(() => window.komplex.kuld("1 1 3 4\n".repeat(200)));
  await page.waitForFunction(() => window.komplex.abra().mutatott === 202, { timeout: 60000 });
  const utana = await tabok();
  console.log(`Tab presses from Save diagram to the input: ${elotte} after 3 results, ${utana} after 203`);
  elvar("Tab presses after 3 results (Save diagram as PNG, Copy result, the unit j, the working, the list, the English key, the input)",
    elotte, 7);
  elvar("Tab presses after 203 results (PNG, Copy result, the unit j, the working, the list, Show earlier results, the English key, " +
    "the input)", utana, 8);
  const stilus = () => page.$eval("#bevitel", (b) => { const c = getComputedStyle(b); return `${c.opacity} ${c.cursor}`; });
  elvar("the input enabled looks enabled", await stilus(), "1 text");
  await page.evaluate(() => window.komplex.kuld("0\n"));
  await page.waitForFunction(() => document.getElementById("bevitel").disabled);
  elvar("the input disabled looks disabled", await stilus(), "0.55 not-allowed");
  elvar("End input disabled looks disabled",
    await page.$eval("#vege", (b) => `${b.disabled} ${getComputedStyle(b).opacity} ${getComputedStyle(b).cursor}`),
    "true 0.55 not-allowed");
  await page.screenshot({ path: join(kimenetDir, "vege-1280x800.png") });
  await page.close();
}

// Save diagram: the SVG of the result drawn, a file that stands alone, with
// the legend's values (both forms of a, b and the result) and the light
// scheme only; the same as PNG; and the page printed: the result, its
// diagram and legend, no controls.
{
  const page = await uj_lap();
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  await page.evaluate(() => window.komplex.kuld("2\n*\n1\n1\n2\n1\n3\n4\n"));
  await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
  const mentett = await letoltott(page, "#abra-mentes");
  elvar("Save diagram downloads one file", Object.keys(mentett).join(), "komplex-result-1.svg");
  if ("komplex-result-1.svg" in mentett) {
    const svg = mentett["komplex-result-1.svg"];
    elvar("the saved diagram is SVG", /^<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/.test(svg), true);
    for (const t of ["<style>", "a * b = -5.00 + 10.00i", "= 11.18 &lt; 116.57 deg", "a = 1.00 + 2.00i", "= 2.24 &lt; 63.43 deg",
      "b = 3.00 + 4.00i", "= 5.00 &lt; 53.13 deg"]) {
      elvar(`the saved diagram holds ${t}`, svg.includes(t), true);
    }
    elvar("the saved diagram has the light scheme only", /prefers-color-scheme|#161616/.test(svg), false);
  }
  const kep = await letoltott(page, "#abra-png");
  elvar("Save diagram (PNG) downloads one file", Object.keys(kep).join(), "komplex-result-1.png");
  if ("komplex-result-1.png" in kep) elvar("the PNG's signature", kep["komplex-result-1.png"].slice(0, 8), "\x89PNG\r\n\x1a\n");
  await page.click("#munka summary");  // the working open: printed, without its setting
  await page.emulateMediaType("print");
  const lathato = await page.evaluate(() => ["#sor", ".gombok", "#sugo", "#naplo", "#kulcs", "#abra-mentes", "#j-egyseg",
    "#minden-jegy", "#sik", "#jelmagyarazat", "#kimenet"]
    .map((s) => `${s} ${document.querySelector(s).getClientRects().length > 0}`).join(", "));
  elvar("printed: the result, its diagram and legend, no controls", lathato,
    "#sor false, .gombok false, #sugo false, #naplo false, #kulcs false, #abra-mentes false, #j-egyseg false, #minden-jegy false, " +
    "#sik true, #jelmagyarazat true, #kimenet true");
  // Printed text is drawn once (no halo stroked under it), on no background.
  elvar("printed: the plane's texts have no stroke", await page.$$eval("#sik text", (t) =>
    t.filter((e) => getComputedStyle(e).stroke !== "none").length), 0);
  elvar("printed: the plane has no background", await page.$eval("#sik rect.hatter", (r) => getComputedStyle(r).fill), "none");
  await page.screenshot({ path: join(kimenetDir, "nyomtatas-1280x800.png"), fullPage: true });
  // A second result with short forms and a note: saved, every legend line,
  // short form and note inside the file's view box; printed after choosing
  // the first, the print says which result it shows in place of the log.
  await page.emulateMediaType("screen");
  await page.evaluate(() => window.komplex.kuld("1\n1\n1e30\n1e30\n"));
  await page.waitForFunction(() => window.komplex.abra().mutatott === 1);
  const masodik = (await letoltott(page, "#abra-mentes"))["komplex-result-2.svg"] ?? "";
  const nezo = await bongeszo.newPage();
  await nezo.setContent(masodik);
  const dobozok = await nezo.evaluate(() => {
    const svg = document.querySelector("svg");
    const [, , w, h] = svg.getAttribute("viewBox").split(" ").map(Number);
    return [...svg.querySelectorAll("text")].map((t) => {
      const b = t.getBBox();
      return { t: t.textContent, ki: b.x < 0 || b.y < 0 || b.x + b.width > w + 0.5 || b.y + b.height > h + 0.5 };
    });
  });
  await nezo.close();
  for (const d of dobozok) if (d.ki) { hibak++; console.error(`FAIL the saved diagram's "${d.t}" is outside its view box`); }
  const szovegek = dobozok.map((d) => d.t).join("\n");
  for (const t of ["z = 1000000015047466219876688855040.00 + 1000000015047466219876688855040.00i (~1e30 + ~1e30i)",
    "  = inf < 45.00 deg", "~1e30 + ~1e30i", "The number has a length too large for a",
    "float (inf): it is drawn from its parts."]) {
    elvar(`the saved diagram with a note holds "${t}"`, szovegek.split("\n").includes(t), true);
  }
  await page.click('#eredmenyek button[data-sorszam="0"]');
  await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
  await page.emulateMediaType("print");
  elvar("printed after choosing an older result: its status, not the newest log", await page.evaluate(() =>
    [document.getElementById("kimenet").getClientRects().length > 0, document.getElementById("nyomtatott").innerText].join()),
    "false,Showing result 1 of 2: a * b = -5.00 + 10.00i");
  await page.screenshot({ path: join(kimenetDir, "nyomtatas-regebbi-1280x800.png"), fullPage: true });
  await page.close();
}

await bongeszo.close();
for (const k of keresek) { hibak++; console.error(`FAIL a request: ${k}`); }
console.log(`${esetek.length} typed sessions, the saved session, the generated session, ${abraEsetek.length} diagrams, axe and screenshots` +
  ` in ${kimenetDir}: ${hibak} failures`);
process.exit(hibak === 0 ? 0 : 1);
