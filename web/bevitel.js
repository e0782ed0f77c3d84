// The page's direct entry: a number or an operation written as people write
// it (3+4i, 2∠90°, 2 cis 90, (1+2i)*(3-4i)), turned into the answers the
// dialogue asks for, so that the program reads every number itself with its
// own grammar. The digits go through as written; the page computes nothing.
// The page inlines this file; the tests load it in node.
"use strict";

// komplex_bevitel(szoveg, hol): hol is where the dialogue waits: "menu" (the
// main menu), "forma" (an operand's form question), "algebrai" (the real
// part's prompt), "polar" (the length's prompt), or anything else. Returns null where the line is to be sent as
// typed (a menu choice, answers typed ahead, a plain number), { valaszok }
// where it is an entry, or { megjegyzes } where it is an entry that cannot
// be taken here.
function komplex_bevitel(szoveg, hol) {
  const SZAM = "(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?";  // unsigned, as the program writes it
  const PELDA = "the page takes 3+4i, 3-4j, -4i, 2∠90, 2∠90°, 2<90, 2 cis 90, and two of them with + - * / × ÷ between, " +
    "as (1+2i)*(2∠90)";
  // Answers typed ahead (each word a number or an operation's sign) go as
  // they are, and so does a line that does not look like an entry.
  const sima = (w) => new RegExp(`^[+-]?${SZAM}$`).test(w) || /^[-+*/]$/.test(w);
  if (szoveg.trim() === "" || szoveg.trim().split(/\s+/).every(sima)) return null;
  const t = szoveg.replace(/\s+/g, "").replace(/\u2212/g, "-").replace(/[×·]/g, "*").replace(/÷/g, "/");
  const jelek = /[ij∠<°]|cis/.test(t);
  const bejegyzes = (/\d/.test(t) || /^[+-]?[ij]$/.test(t)) && (jelek || (hol === "menu" && /[\d)][-+*/]/.test(t)));
  if (!bejegyzes || !["menu", "forma", "algebrai", "polar"].includes(hol)) return null;
  const nemOlvashato = { megjegyzes: `"${szoveg.trim()}" could not be read: ${PELDA}.` };

  // One number: [form, first answer, second answer], or null.
  function szam(s) {
    if (/^\(.*\)$/.test(s)) s = s.slice(1, -1);
    let m = new RegExp(`^([+-]?${SZAM})(?:∠|<|cis)([+-]?${SZAM})(?:°|deg)?$`).exec(s);
    if (m) return ["2", m[1], m[2]];
    // a+bi, a-bi, a+-bi (as the program prints it), a+i; i or j
    m = new RegExp(`^([+-]?${SZAM})([+-])([+-]?)(${SZAM})?[ij]$`).exec(s);
    if (m) {
      const [, a, muvelet, elojel, b = "1"] = m;
      if (muvelet === "-" && elojel !== "") return null;
      return ["1", a, (muvelet === "-" || elojel === "-" ? "-" : "") + b];
    }
    m = new RegExp(`^([+-]?)(${SZAM})?[ij]$`).exec(s);  // bi, -bi, i
    if (m) return ["1", "0", (m[1] === "-" ? "-" : "") + (m[2] ?? "1")];
    m = new RegExp(`^[+-]?${SZAM}$`).exec(s);  // a real number, as an operand
    return m ? ["1", s, "0"] : null;
  }

  if (hol !== "menu") {
    const egy = szam(t);
    if (egy === null) return nemOlvashato;
    if (hol === "forma") return { valaszok: egy };
    const kell = hol === "algebrai" ? "1" : "2";
    if (egy[0] !== kell) {
      return { megjegyzes: kell === "1"
        ? "This prompt asks for the algebraic form (the real part, then the imaginary part): write the number as 3+4i."
        : "This prompt asks for the polar form (the length, then the angle in degrees): write the number as 2∠90." };
    }
    return { valaszok: [egy[1], egy[2]] };
  }
  const egy = szam(t);
  if (egy !== null && jelek) return { valaszok: ["1", ...egy] };
  // Two numbers and an operation's sign between them, outside parentheses:
  // the one place where both sides read as numbers.
  const olvasatok = [];
  let mely = 0;
  for (let i = 0; i < t.length; i++) {
    if (t[i] === "(") mely++;
    else if (t[i] === ")") mely--;
    else if (mely === 0 && i > 0 && "+-*/".includes(t[i]) && !/[eE+\-*/∠<s]/.test(t[i - 1])) {
      const [bal, jobb] = [t.slice(0, i), t.slice(i + 1)];
      const [a, b] = [szam(bal), szam(jobb)];
      if (a === null || b === null) continue;
      // 1+2i*3: the product of 2i and 3, or of 1+2i? Left to the writer.
      const ketreszes = (w) => /[\d.][+-]/.test(w) && !/^\(.*\)$/.test(w);
      if ("*/".includes(t[i]) && (ketreszes(bal) || ketreszes(jobb))) olvasatok.push(null, null);
      else olvasatok.push(["2", t[i], ...a, ...b]);
    }
  }
  if (olvasatok.length === 1) return { valaszok: olvasatok[0] };
  return olvasatok.length > 1
    ? { megjegyzes: `"${szoveg.trim()}" can be read more than one way: put each number in parentheses, as (1+2i)*(3-4i).` }
    : nemOlvashato;
}

if (typeof module !== "undefined") module.exports = { komplex_bevitel };
