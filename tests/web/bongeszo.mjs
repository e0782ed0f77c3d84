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
  // The browser build's own number reader and printer (src/kompat.h): a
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
  for (const s of ["2", "*", "2", "1", "170", "2", "1", "170", "0"]) {
    await page.type("#bevitel", s);
    await page.keyboard.press("Enter");
    await tetlen(page);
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
  { nev: "conversion-algebraic", atvaltas: ["2", "2", "90"] },
  { nev: "conversion-with-hint", sorok: ["1", "1", "3,5", "3", "4"] },
  { nev: "addition", jel: "+", a: ["1", "1", "2"], b: ["2", "2", "90"] },
  { nev: "subtraction", jel: "-", a: ["1", "-1", "2"], b: ["1", "3", "4"] },
  { nev: "multiplication", jel: "*", a: ["1", "1", "2"], b: ["1", "3", "4"] },
  { nev: "division", jel: "/", a: ["2", "4", "170"], b: ["2", "2", "-30"] },
  { nev: "lengths-a-million-apart", jel: "+", a: ["1", "1000000", "0"], b: ["1", "1", "1"], pont: "b" },
  { nev: "infinity", jel: "*", a: ["2", "3e38", "0"], b: ["2", "10", "0"], pont: "b",
    megjegyzes: "a * b is infinite: it has no arrow." },
  { nev: "not-a-number", jel: "/", a: ["1", "0", "0"], b: ["1", "0", "0"],
    megjegyzes: "a is zero: it has no arrow. b is zero: it has no arrow. a / b is not a number: it has no arrow." },
  { nev: "zero", atvaltas: ["1", "0", "0"], megjegyzes: "The number is zero: it has no arrow." },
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
    return { tengely: g.dataset.tengely, felirat: t.textContent,
      hol: kepernyon(l, (a(l, "x1") + a(l, "x2")) / 2, (a(l, "y1") + a(l, "y2")) / 2), doboz: t.getBoundingClientRect().toJSON() };
  });
  const szamok = Object.fromEntries([...sik.querySelectorAll("[data-nev]")].map((el) => [el.dataset.nev, {
    alak: el.tagName, hol: el.tagName === "circle" ? kepernyon(el, a(el, "cx"), a(el, "cy")) : kepernyon(el, a(el, "x2"), a(el, "y2")) }]));
  const jelmagyarazat = Object.fromEntries([...document.querySelectorAll("#jelmagyarazat li")].map((li) =>
    [li.dataset.nev, [li.querySelector(".alg").textContent, li.querySelector(".pol").textContent]]));
  const m = document.getElementById("megjegyzes");
  const iv = sik.querySelector("path.iv");
  const ivVege = iv && kepernyon(iv, ...iv.getAttribute("d").split(/[ A-Z]+/).slice(-2).map(Number));
  return { osztasok, szamok, jelmagyarazat, iv: ivVege, megjegyzes: m.hidden ? "" : m.textContent,
    cim: sik.querySelector("title").textContent, kep: sik.getAttribute("role") };
});

// The screen point of a value, from the two ticks nearest the origin on each axis.
function helye(osztasok, re, im) {
  const skala = (tengely) => {
    const t = osztasok.filter((o) => o.tengely === tengely);
    const v = Math.min(...t.map((o) => Math.abs(Number(o.felirat))));
    const pozitiv = t.find((o) => Number(o.felirat) === v);
    const negativ = t.find((o) => Number(o.felirat) === -v);
    const k = tengely === "x" ? 0 : 1;
    return { kozep: (pozitiv.hol[k] + negativ.hol[k]) / 2, egyseg: (pozitiv.hol[k] - negativ.hol[k]) / (2 * v) };
  };
  const x = skala("x");
  const y = skala("y");
  return [x.kozep + re * x.egyseg, y.kozep + im * y.egyseg];
}

function abratEllenoriz(nev, r, vart, e) {
  elvar(`${nev}: the diagram is an image`, r.kep, "img");
  elvar(`${nev}: the note`, r.megjegyzes, e.megjegyzes);
  for (const [n, [alg, pol]] of Object.entries(vart)) {
    elvar(`${nev}: ${n}'s labels`, JSON.stringify(r.jelmagyarazat[n]), JSON.stringify([alg, pol]));
    if (!r.cim.includes(`${alg} = ${pol}`)) { hibak++; console.error(`FAIL ${nev}: the text alternative lacks ${n}: ${r.cim}`); }
    const rajzolhato = !/nan|inf/.test(alg + pol) && alg !== "0.00 + 0.00i";
    elvar(`${nev}: ${n} is drawn`, n in r.szamok, rajzolhato);
    if (!rajzolhato || !(n in r.szamok)) continue;
    const [re, im] = alg.slice(0, -1).split(" + ").map(Number);
    const [x, y] = helye(r.osztasok, re, im);
    const [kx, ky] = r.szamok[n].hol;
    if (Math.abs(kx - x) > 1 || Math.abs(ky - y) > 1) {
      hibak++;
      console.error(`FAIL ${nev}: ${n} ends at (${kx.toFixed(2)}, ${ky.toFixed(2)}), its value at (${x.toFixed(2)}, ${y.toFixed(2)})`);
    }
    elvar(`${nev}: ${n}'s shape`, r.szamok[n].alak, e.pont === n ? "circle" : "line");
    if (n === "z") {
      // The arc of the angle ends on the arrow's ray.
      if (!r.iv) { hibak++; console.error(`FAIL ${nev}: no arc of the angle`); continue; }
      const [ox, oy] = helye(r.osztasok, 0, 0);
      const [ux, uy, vx, vy] = [kx - ox, ky - oy, r.iv[0] - ox, r.iv[1] - oy];
      const tavolsag = Math.abs(ux * vy - uy * vx) / Math.hypot(ux, uy);
      if (tavolsag > 1 || ux * vx + uy * vy <= 0) {
        hibak++;
        console.error(`FAIL ${nev}: the arc ends at (${r.iv.map((v) => v.toFixed(2))}), off the arrow's ray by ${tavolsag.toFixed(2)} px`);
      }
    }
  }
  for (const tengely of ["x", "y"]) {
    const t = r.osztasok.filter((o) => o.tengely === tengely);
    for (const o of t) if (o.felirat.length > 6) { hibak++; console.error(`FAIL ${nev}: a long tick ${o.felirat}`); }
    for (let i = 0; i < t.length; i++) {
      for (let j = i + 1; j < t.length; j++) {
        const [p, q] = [t[i].doboz, t[j].doboz];
        if (p.left < q.right && q.left < p.right && p.top < q.bottom && q.top < p.bottom) {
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
        await page.type("#bevitel", s);
        await page.keyboard.press("Enter");
        await tetlen(page);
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
      // The input, and the log's newest line above it, in view.
      const bevitel = await page.$eval("#bevitel", (el) => { const d = el.getBoundingClientRect(); return [d.top, d.bottom]; });
      if (bevitel[0] < -1 || bevitel[1] > magassag + 1) {
        hibak++;
        console.error(`FAIL ${e.nev} (${hol}): the input is out of view, at ${bevitel.join(" to ")}`);
      }
      const naplo = await page.$eval("#kimenet", (el) => el.getBoundingClientRect().bottom);
      if (naplo < 16 || naplo > magassag) { hibak++; console.error(`FAIL ${e.nev} (${hol}): the log's end is out of view, at ${naplo}`); }
      await page.screenshot({ path: join(kimenetDir, `abra-${e.nev}-${szelesseg}x${magassag}-${sema}.png`) });
    }
    // An earlier result chosen from the list, by click, then by keyboard.
    const elso = abraEsetek[0];
    await page.click('#eredmenyek button[data-sorszam="0"]');
    await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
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
  const jegyzet = () => page.$eval("#ujra", (p) => (p.hidden ? null : p.textContent));
  const gepel = async (szoveg) => {
    await page.type("#bevitel", szoveg);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.komplex.tetlen());
  };
  elvar(`no note at the start (${hol})`, await jegyzet(), null);
  await gepel("7");
  elvar(`a refused menu choice is noted (${hol})`, await jegyzet(), '"7" is not one of the choices: the menu is shown again.');
  elvar(`the log is the menu alone (${hol})`, await page.$eval("#kimenet", (k) => k.textContent), fomenu);
  await page.screenshot({ path: join(kimenetDir, `ujra-${hol}.png`) });
  await gepel("1");
  elvar(`the note goes with the next answer (${hol})`, await jegyzet(), null);
  await gepel("1");
  await gepel("3");
  await gepel("4");
  await gepel("9");
  elvar(`a refused choice below a result is noted (${hol})`, await jegyzet(), '"9" is not one of the choices: the menu is shown again.');
  await gepel("2");
  await gepel("x");
  elvar(`a refused operation sign is noted (${hol})`, await jegyzet(), '"x" is not one of the choices: the menu is shown again.');
  await gepel("+");
  elvar(`a valid sign leaves no note (${hol})`, await jegyzet(), null);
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
  elvar("Tab presses after 3 results (the list, the English key, the input)", elotte, 3);
  elvar("Tab presses after 203 results (the list, Show earlier results, the English key, the input)", utana, 4);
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

// Save diagram: the SVG of the result drawn, a file that stands alone.
{
  const page = await uj_lap();
  await page.evaluate(() => window.komplex.kuld("1\n1\n3\n4\n"));
  await page.waitForFunction(() => window.komplex.abra().mutatott === 0);
  const mentett = await letoltott(page, "#abra-mentes");
  elvar("Save diagram downloads one file", Object.keys(mentett).join(), "komplex-result-1.svg");
  if ("komplex-result-1.svg" in mentett) {
    const svg = mentett["komplex-result-1.svg"];
    elvar("the saved diagram is SVG", /^<svg [^>]*xmlns="http:\/\/www.w3.org\/2000\/svg"/.test(svg), true);
    elvar("the saved diagram carries its style and labels",
      svg.includes("<style>") && svg.includes("3.00 + 4.00i") && svg.includes("5.00 &lt; 53.13 deg"), true);
  }
  await page.close();
}

await bongeszo.close();
for (const k of keresek) { hibak++; console.error(`FAIL a request: ${k}`); }
console.log(`${esetek.length} typed sessions, the saved session, the generated session, ${abraEsetek.length} diagrams, axe and screenshots` +
  ` in ${kimenetDir}: ${hibak} failures`);
process.exit(hibak === 0 ? 0 : 1);
