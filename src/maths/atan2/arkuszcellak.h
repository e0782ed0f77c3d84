// The arctangent's plain double path (arkusztangens.cpp) by cells of
// t = min/max of |y|, |x|: for c = i/64, i = 0..64, atan c, pi/2 - atan c,
// pi - atan c and pi/2 + atan c (the quadrants' values at c) rounded to
// double, and the polynomial p1 d + ... + p5 d^5 in d = 64 t - i, within
// cella_hiba of atan t - atan c relatively to atan t (cell 0: cella0_hiba).
// arkusztangens.sollya produces every row and certifies the bounds.
#ifndef KOMPLEX_ARKUSZCELLAK_H
#define KOMPLEX_ARKUSZCELLAK_H

// The bounds that arkusztangens.sollya certifies for the rows below and the
// proofs (arkusztangens_dupla_ut*.g) take as hypotheses, each once, here:
// both take them from this file (@name@), so that no claim can be looser
// than what a proof assumes. The coefficients' magnitudes over every cell;
// cell 0's polynomial relatively, for t from legkisebb_hanyados
// (arkusztangens.cpp) on; and each cell's atan t within this of atan c
// relatively (i >= 1); and the other cells' polynomials relatively to the
// least atan t in their cell, atan((i - 1/2)/64), so to every one.
constexpr double cella_hiba = 0x1.52p-46;
// Bound on |p1|. The first coefficient is close to (1/64) / (1 + c^2), so it is largest in cell 0,
// 0x1.ffffffffffff7p-7, just under this power of two, and falls steadily to about half of it,
// 0x1.ffffffffffffbp-8, in cell 64. A regenerated row that reaches past the bound breaks a
// hypothesis of the proofs, even if the polynomial itself is good.
constexpr double cella_p1_meret = 0x1p-6;
// Bound on |p2|. The coefficient is zero in cell 0 and negative in every later cell. It follows -c
// / (1 + c^2)^2, whose magnitude peaks near c = 0.577, so the row that sets this bound is i = 37,
// with 0x1.4c8da57c2fad2p-14. The limit sits only slightly above that, and neither end of the
// table shows how tight it is.
constexpr double cella_p2_meret = 0x1.4c9p-14;
// Bound on |p3|, set by cell 0, where the coefficient is nearly -1/3 of 2^-18, that is
// -0x1.5555555035682p-20. The sign turns from minus to plus between cells 36 and 37, so nothing
// may assume one sign for this column; the bound is on the magnitude.
constexpr double cella_p3_meret = 0x1.5556p-20;
// Bound on |p4|. The largest is in the middle of the table again, 0x1.8e53a03d47a13p-27 at i = 21.
// The coefficient is exactly zero in cell 0 and almost vanishes in cell 64, about 2^-43, because
// it follows c (1 - c^2).
constexpr double cella_p4_meret = 0x1.8e6p-27;
// Bound on |p5|, reached nearly in cell 0 with 0x1.9992c0167972cp-33. The column turns negative
// from cell 21 on, and its most negative entry, near -0x1.5994p-34 at i = 37, is still less than
// half of this.
constexpr double cella_p5_meret = 0x1.9993p-33;
// Stricter than cella_hiba, because in cell 0 the table value for the plain arctangent is 0 and
// the polynomial is the whole result. In units of 2^-53 this is 16, while cella_hiba is 169. The
// rounding test in arkusztangens.cpp allows tures = 192 such units in all, so in the other cells
// only 23 remain for the quotient, the table's rounding and the arithmetic. A looser polynomial
// therefore needs a larger tures as well.
constexpr double cella0_hiba = 0x1p-49;
constexpr double cella_szelesseg = 0.5;
// atan t within this of atan T relatively, t the quotient T rounded
// (arkusztangens.sollya certifies it).
[[maybe_unused]] constexpr double atan_hanyados_hiba = 0x1.48p-53;
// The ranges the proofs take for what the cells reach: atan c for the cells
// i >= 1 and atan T over them (from atan(1/128)); the other quadrants'
// values, pi/2 - atan c, pi - atan c and pi/2 + atan c, and their true
// values. arkusztangens.sollya certifies each holds all that the rows reach.
constexpr double cella_h_also = 0.0156;
// The lower end for atan T itself rather than for the table's atan c: cell 1 begins half a cell
// below c = 1/64, at T = 1/128, whose arctangent is about 0.0078123. Lower ends are rounded down
// and upper ends up, so that each range holds its extreme case.
constexpr double cella_v_also = 0.0078;
// The upper end for both atan c and atan T. The quotient is min/max of the magnitudes and so at
// most 1, which makes pi/4 = 0.785398... the largest arctangent there is.
constexpr double cella_felso = 0.7854;
// The least value in the other three columns is pi/2 - atan c at c = 1, again pi/4. It has to be
// cut to 0.785 here: the 0.7854 used above as an upper end is already greater than pi/4 and would
// shut out row 64.
constexpr double negyedek_also = 0.785;
// The greatest value in those columns is pi - atan c at c = 0, which is pi = 3.14159265..., the
// third value of row 0.
constexpr double negyedek_felso = 3.1416;

// One cell as the generator writes it, with the polynomial for a growing angle only. The plain
// path does not read these rows at run time: dupla_tablabol (arkusztangens.cpp) turns each into
// two at compile time, one with the polynomial as it stands and one with it negated, for pi/2 -
// atan t, pi - atan t and negative y. The rows are filled by position, so a changed order of the
// values inside an array would still compile and give wrong angles.
struct arkusz_cella {
    // Indexed by q = forditott + 2 balra, that is 1 if |y| > |x|, plus 2 if x has its sign bit
    // set. For y = 2, x = -1 both hold, so q = 3; t = 1/2 gives i = 32 and d = 0, and the result
    // is ertek[3] of row 32, 0x1.0468a8ace4df6p+1, about 2.0344, which is pi/2 + atan(1/2).
    double ertek[4];
    // p[k] multiplies d^(k+1); there is no constant term, since ertek holds the value at d = 0. As
    // d counts in cells, not in t, each degree carries a further factor 1/64, hence the quick fall
    // in size. For y = 0.51, x = 1: 64 t = 32.64, i = 33, d = -0.36, and 0.476069 - 0.004444 -
    // 0.000010 gives about 0.4716.
    double p[5];
};

// There are 65 rows for 64 steps because t is rounded to the nearest cell and may be 1: from
// 63.5/64 upward it falls in cell 64. The first column equals the high parts of atan_tabla in
// arkusztangens.cpp. In row 0, p2 and p4 are exactly zero, so for tiny t the relative error is
// mostly that of p1, 9 units of 2^-53 short of 2^-6 and inside the 16 of cella0_hiba. The bounds
// above hold for exactly these digits, so any changed row has to be certified again. The size is
// tied to the 130 rows and the loop limit of dupla_tablabol.
constexpr arkusz_cella arkusz_cellak[65] = {
    {{0, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.921fb54442d18p+0}, {0x1.ffffffffffff7p-7, 0, -0x1.5555555035682p-20, 0, 0x1.9992c0167972cp-33}},
    {{0x1.fff555bbb729bp-7, 0x1.8e1fca98cb633p+0, 0x1.901fbfee871a6p+1, 0x1.961f9fefba3fdp+0}, {0x1.ffe001ffdfff6p-7, -0x1.ffc005f1c0b62p-19, -0x1.54d569493e097p-20, 0x1.ff54ff9ee5cb6p-31, 0x1.98114609ff4f7p-33}},
    {{0x1.ffd55bba97625p-6, 0x1.8a205fd55874p+0, 0x1.8e200a8ccda2cp+1, 0x1.9a1f0ab32d2f1p+0}, {0x1.ff801ff801fcfp-7, -0x1.ff005fd261b35p-18, -0x1.535694b6aff81p-20, 0x1.fd76b5ca9ecb9p-30, 0x1.9397ffe72e532p-33}},
    {{0x1.7fb818430da2ap-5, 0x1.8621f4822a647p+0, 0x1.8c20d4e3369bp+1, 0x1.9e1d76065b3eap+0}, {0x1.fee0a1a51322cp-7, -0x1.7e516b653f168p-17, -0x1.50dba2ad17a72p-20, 0x1.7bc66e0bc0369p-29, 0x1.8c348424b1767p-33}},
    {{0x1.ff55bb72cfdeap-5, 0x1.82250768ac529p+0, 0x1.8a225e5677921p+1, 0x1.a21a631fd9508p+0}, {0x1.fe01fe01fdffap-7, -0x1.fc05f7fca9eb7p-17, -0x1.4d693032ddea5p-20, 0x1.f6110759f8affp-29, 0x1.820068d999176p-33}},
    {{0x1.3f59f0e7c559dp-4, 0x1.7e2a1635c67bep+0, 0x1.8824e5bd04a6bp+1, 0x1.a6155452bf272p+0}, {0x1.fce4da6ab93c6p-7, -0x1.3c2114ca0844ep-16, -0x1.49059c4547e1ep-20, 0x1.365f98cabbe4p-28, 0x1.751ebc821a68cp-33}},
    {{0x1.7ee182602f10fp-4, 0x1.7a319d1e3fe07p+0, 0x1.8628a9314159p+1, 0x1.aa0dcd6a45c29p+0}, {0x1.fb8a096acfaabp-7, -0x1.7956845cb011bp-16, -0x1.43b8f1fbe7734p-20, 0x1.6f80a5ccb96abp-28, 0x1.65bb285b67142p-33}},
    {{0x1.be39ebe6f07c3p-4, 0x1.763c1685d3c9cp+0, 0x1.842de5e50b4dap+1, 0x1.ae035402b1d94p+0}, {0x1.f9f2893bb9175p-7, -0x1.b578771c90c45p-16, -0x1.3d8ccd3eeed14p-20, 0x1.a60b4e3ee0c1ap-28, 0x1.540942f16324ap-33}},
    {{0x1.fd5ba9aac2f6ep-4, 0x1.7249faa996a21p+0, 0x1.8234d7f6ecb9dp+1, 0x1.b1f56fdeef00fp+0}, {0x1.f81f81f81f806p-7, -0x1.f05e09c4f38eap-16, -0x1.368c3aa176769p-20, 0x1.d9a7cbec0befap-28, 0x1.4043392e30221p-33}},
    {{0x1.1e1fafb043727p-3, 0x1.6e5bbf4e3a633p+0, 0x1.803dba493e9a6p+1, 0x1.b5e3ab3a4b3fdp+0}, {0x1.f612438a14f48p-7, -0x1.14f04596ce888p-15, -0x1.2ec3930cf499bp-20, 0x1.0503f1ee93ab9p-27, 0x1.2aa8c3f0028d2p-33}},
    {{0x1.3d6eee8c6626cp-3, 0x1.6a71d772b60cbp+0, 0x1.7e48c65b7c6f2p+1, 0x1.b9cd9315cf966p+0}, {0x1.f3cc435b0712ap-7, -0x1.30eddb763c86ep-15, -0x1.264053f926c8bp-20, 0x1.1b73d530eb2f7p-27, 0x1.137df09eab092p-33}},
    {{0x1.5c9811e3ec26ap-3, 0x1.668cb307c54cbp+0, 0x1.7c563426040f2p+1, 0x1.bdb2b780c0566p+0}, {0x1.f14f19cce28ddp-7, -0x1.4c16f41f4a7d3p-15, -0x1.1d10f4f993897p-20, 0x1.300709dd5054ep-27, 0x1.f61375fb6243cp-34}},
    {{0x1.7b97b4bce5b02p-3, 0x1.62acbeaca61b8p+0, 0x1.7a6639f874768p+1, 0x1.c192abdbdf879p+0}, {0x1.ee9c7f8458df8p-7, -0x1.665c2265fc5bp-15, -0x1.1344bb712a079p-20, 0x1.42a6a83119639p-27, 0x1.c3295aa48f9bfp-34}},
    {{0x1.9a6a8e96c8626p-3, 0x1.5ed2637169c54p+0, 0x1.78790c5ad64b6p+1, 0x1.c56d07171bdddp+0}, {0x1.ebb64a8c932d1p-7, -0x1.7faf6f809170fp-15, -0x1.08eb8d3df0c15p-20, 0x1.53417aa6b53abp-27, 0x1.8ecfacf20abe7p-34}},
    {{0x1.b90d7529260a2p-3, 0x1.5afe069f1e104p+0, 0x1.768eddf1b070ep+1, 0x1.c94163e96792dp+0}, {0x1.e89e6b5ccf17p-7, -0x1.980467efee2edp-15, -0x1.fc2b864fc44d2p-21, 0x1.61cbf8f4aba5fp-27, 0x1.5996a6eb6f77p-34}},
    {{0x1.d77d5df205736p-3, 0x1.5730098602231p+0, 0x1.74a7df65227a5p+1, 0x1.cd0f6102837ffp+0}, {0x1.e556e9c86d7c7p-7, -0x1.af50242760db6p-15, -0x1.e5a7f7b1fbb25p-21, 0x1.6e402b4dbf3f6p-27, 0x1.240a8fc4a5eacp-34}},
    {{0x1.f5b75f92c80ddp-3, 0x1.5368c951e9cfdp+0, 0x1.72c43f4b1650ap+1, 0x1.d0d6a1369bd34p+0}, {0x1.e1e1e1e1e1e23p-7, -0x1.c5894d09354bp-15, -0x1.ce6de0278402dp-21, 0x1.789d77d90f753p-27, 0x1.dd633ed3c8254p-35}},
    {{0x1.09dc597d86362p-2, 0x1.4fa89ee4e144p+0, 0x1.70e42a14920acp+1, 0x1.d496cba3a45f1p+0}, {0x1.de4180d8b5aeep-7, -0x1.daa81c5ddd2b9p-15, -0x1.b69e919b07c12p-21, 0x1.80e85cbb33393p-27, 0x1.7414339a85335p-35}},
    {{0x1.18bf5a30bf178p-2, 0x1.4befdeb8130bap+0, 0x1.6f07c9fe2aee9p+1, 0x1.d84f8bd072976p+0}, {0x1.da7801da78029p-7, -0x1.eea6597a01adcp-15, -0x1.9e5aef7c2f8c2p-21, 0x1.872a1958e004fp-27, 0x1.0d1201ca0644cp-35}},
    {{0x1.278372057ef46p-2, 0x1.483ed8c2e3147p+0, 0x1.6d2f470392f3p+1, 0x1.dc0091c5a28eap+0}, {0x1.d687aafdfd5c7p-7, -0x1.00bfa92a31cb2p-14, -0x1.85c325bc7f20ep-21, 0x1.8b7049bc5d99dp-27, 0x1.526183d98363bp-36}},
    {{0x1.362773707ebccp-2, 0x1.4495d86823225p+0, 0x1.6b5ac6d632f9fp+1, 0x1.dfa992206280bp+0}, {0x1.d272ca3fc5b2ap-7, -0x1.0997e8ab6b517p-14, -0x1.6cf66674afc75p-21, 0x1.8dcc770f23bd9p-27, 0x1.24b8a9110422ep-37}},
    {{0x1.44aa436c2af0ap-2, 0x1.40f5246938156p+0, 0x1.698a6cd6bd737p+1, 0x1.e34a461f4d8dbp+0}, {0x1.ce3bb295c0784p-7, -0x1.11db081ee7f4p-14, -0x1.5412aec21b275p-21, 0x1.8e53a03d47a13p-27, -0x1.25129952c9733p-39}},
    {{0x1.530ad9951cd4ap-2, 0x1.3d5cfedefb9c6p+0, 0x1.67be5a119f36fp+1, 0x1.e6e26ba98a06bp+0}, {0x1.c9e4b91ff8d9ap-7, -0x1.1988d42ff3de3p-14, -0x1.3b34934938282p-21, 0x1.8d1dbda055094p-27, -0x1.a30595080e976p-37}},
    {{0x1.614840309cfe2p-2, 0x1.39cda5381b92p+0, 0x1.65f6ad3e2f31cp+1, 0x1.ea71c5506a111p+0}, {0x1.c570327afdap-7, -0x1.20a1c05d32e8p-14, -0x1.22771490583b9p-21, 0x1.8a45428c56cfp-27, -0x1.736084d6c8ca3p-36}},
    {{0x1.6f61941e4def1p-2, 0x1.3647503caf55cp+0, 0x1.643382c07913ap+1, 0x1.edf81a4bd64d4p+0}, {0x1.c0e070381c0f6p-7, -0x1.2726dd10c5db5p-14, -0x1.09f37b42d1a56p-21, 0x1.85e69f4bb6f74p-27, -0x1.04c4999ebabf8p-35}},
    {{0x1.7d5604b63b3f7p-2, 0x1.32ca3416b401ap+0, 0x1.6274f4ad7b699p+1, 0x1.f1753671d1a16p+0}, {0x1.bc37be7ec7aa3p-7, -0x1.2d19ccf9804b3p-14, -0x1.e382788414adcp-22, 0x1.801fc5deb5adbp-27, -0x1.49bd1bf248233p-35}},
    {{0x1.8b24d394a1b25p-2, 0x1.2f56805f1a64fp+0, 0x1.60bb1ad1ae9b4p+1, 0x1.f4e8ea296b3e2p+0}, {0x1.b77861d9cdcaep-7, -0x1.327cb9d3587eap-14, -0x1.b3ebc88acd3f4p-22, 0x1.790fb38c46ae4p-27, -0x1.886fdd21280b1p-35}},
    {{0x1.98cd5454d6b18p-2, 0x1.2bec602f0d252p+0, 0x1.5f060ab9a7fb5p+1, 0x1.f8530a59787dep+0}, {0x1.b2a495323eb8p-7, -0x1.375248cb703c2p-14, -0x1.854a15620f2a6p-22, 0x1.70d600f2863p-27, -0x1.c0c86509f6dd3p-35}},
    {{0x1.a64eec3cc23fdp-2, 0x1.288bfa3512419p+0, 0x1.5d55d7bcaa899p+1, 0x1.fbb3705373617p+0}, {0x1.adbe87f949074p-7, -0x1.3b9d8ea9a64e1p-14, -0x1.57c0965a31563p-22, 0x1.679279fef5f26p-27, -0x1.f2c64526b3cabp-35}},
    {{0x1.b3a911da65c6cp-2, 0x1.253570cda95fdp+0, 0x1.5baa9308f618bp+1, 0x1.ff09f9badc433p+0}, {0x1.a8c85c81a2269p-7, -0x1.3f6203e6ac6c2p-14, -0x1.2b6e8aef6303ap-22, 0x1.5d64bedc78f6p-27, -0x1.0f3d9a19d20e3p-34}},
    {{0x1.c0db4c94ec9fp-2, 0x1.21e8e21f07a9cp+0, 0x1.5a044bb1a53dap+1, 0x1.012b4434befcap+1}, {0x1.a3c42688818adp-7, -0x1.42a378d2431b5p-14, -0x1.006f45b6c7458p-22, 0x1.526bee97490e3p-27, -0x1.2204680c6d72cp-34}},
    {{0x1.cde53432c1351p-2, 0x1.1ea6683792844p+0, 0x1.58630ebdeaaaep+1, 0x1.02cc8128798f6p+1}, {0x1.9eb3e9edacaep-7, -0x1.456609e99b007p-14, -0x1.adb482a8d53f4p-23, 0x1.46c65bea805d9p-27, -0x1.31cf56c99636fp-34}},
    {{0x1.dac670561bb4fp-2, 0x1.1b6e192ebbe44p+0, 0x1.56c6e7397f5aep+1, 0x1.0468a8ace4df6p+1}, {0x1.99999999999adp-7, -0x1.47ae147a0d43cp-14, -0x1.5d867c62b9c5ep-23, 0x1.3a914c6711514p-27, -0x1.3ebc546fa1047p-34}},
    {{0x1.e77eb7f175a34p-2, 0x1.18400747e568bp+0, 0x1.552fde46141d2p+1, 0x1.05ffb1a0501d3p+1}, {0x1.9477169044bb6p-7, -0x1.49802ba87cafdp-14, -0x1.1074cf552e522p-23, 0x1.2de8c1e7d5ed4p-27, -0x1.48ee17321a1a1p-34}},
    {{0x1.f40dd0b541418p-2, 0x1.151c4116f2812p+0, 0x1.539dfb2d9aa95p+1, 0x1.079194b8c990fp+1}, {0x1.8f4e2f2efd146p-7, -0x1.4ae10df1d5f93p-14, -0x1.8d31fdb2f48eap-24, 0x1.20e74e0f56d14p-27, -0x1.508b535884da5p-34}},
    {{0x1.0039c73c1a40cp-1, 0x1.1202d1a635b12p+0, 0x1.521143753c415p+1, 0x1.091e4c7127f8fp+1}, {0x1.8a209e931fce3p-7, -0x1.4bd59b3562d91p-14, -0x1.000c37172751bp-24, 0x1.13a5ef6330c63p-27, -0x1.55bdcef0d4499p-34}},
    {{0x1.0657e94db30dp-1, 0x1.0ef3c09d694bp+0, 0x1.5089baf0d60e4p+1, 0x1.0aa5d4f58e2cp+1}, {0x1.84f00c2780622p-7, -0x1.4c62cb5609b87p-14, -0x1.e6495c1102e3fp-26, 0x1.063bf7736189ap-27, -0x1.58b1748cb8618p-34}},
    {{0x1.0c6145b5b43dap-1, 0x1.0bef126968b2bp+0, 0x1.4f0763d6d5c22p+1, 0x1.0c282c0f8e783p+1}, {0x1.7fbe0b560d368p-7, -0x1.4c8da57c2fad2p-14, 0x1.8b340a4d8cbd6p-30, 0x1.f17df28c45ecdp-28, -0x1.59938e6c570f4p-34}},
    {{0x1.1255d9bfbd2a9p-1, 0x1.08f4c864643c4p+0, 0x1.4d8a3ed45386ep+1, 0x1.0da5511210b36p+1}, {0x1.7a8c1b5b1ffadp-7, -0x1.4c5b37fed0212p-14, 0x1.fcb30f6dbbb17p-26, 0x1.d6858004fdfd3p-28, -0x1.5891c525a08e8p-34}},
    {{0x1.1835a88be7c13p-1, 0x1.0604e0fe4ef0fp+0, 0x1.4c124b2148e13p+1, 0x1.0f1d44c51b591p+1}, {0x1.755ba737d49d4p-7, -0x1.4bd090f77cdf1p-14, 0x1.e2e4f842eb297p-25, 0x1.bbb295f9dee3ep-28, -0x1.55da35fc3a8b8p-34}},
    {{0x1.1e00babdefeb4p-1, 0x1.031f57e54adbep+0, 0x1.4a9f8694c6d6bp+1, 0x1.109009519d639p+1}, {0x1.702e05c0b817ap-7, -0x1.4af2b78270d06p-14, 0x1.5d0b7e7a44d1fp-24, 0x1.a125a34ef2958p-28, -0x1.519a0c686ff78p-34}},
    {{0x1.23b71e2cc9e6ap-1, 0x1.0044262dddde3p+0, 0x1.4931edb91057ep+1, 0x1.11fda22d53e27p+1}, {0x1.6b0479c62059ep-7, -0x1.49c6a5a99325cp-14, 0x1.c20cfb984b5f8p-24, 0x1.86fb96c808b84p-28, -0x1.4bfd9ae32e08fp-34}},
    {{0x1.2958e59308e31p-1, 0x1.fae684f57ccp-1, 0x1.47c97bdf8098cp+1, 0x1.13661406e3a18p+1}, {0x1.65e0325387143p-7, -0x1.485142f75b664p-14, 0x1.1049792b144f4p-23, 0x1.6d4df8857fe33p-28, -0x1.452fa217f1156p-34}},
    {{0x1.2ee628406cbcap-1, 0x1.f559424818e66p-1, 0x1.46662b3427a26p+1, 0x1.14c964b23c97fp+1}, {0x1.60c24b0350d3ep-7, -0x1.46975facdaad3p-14, 0x1.3c5facfe6656dp-23, 0x1.54330aabbc733p-28, -0x1.3d59125b313e9p-34}},
    {{0x1.345f01cce37bbp-1, 0x1.efe068bba2275p-1, 0x1.4507f4d109f29p+1, 0x1.16279b155a47bp+1}, {0x1.5babcc647fa96p-7, -0x1.449db094cfe9ep-14, 0x1.655caabb9f43p-23, 0x1.3bbdefeb2af3ep-28, -0x1.34a0da3421222p-34}},
    {{0x1.39c391cd4171ap-1, 0x1.ea7bd8bb44317p-1, 0x1.43aed0d0f2752p+1, 0x1.1780bf1571c53p+1}, {0x1.569dac6feb41bp-7, -0x1.4268cb6c92635p-14, 0x1.8b56385f95d68p-23, 0x1.23fed68f76422p-28, -0x1.2b2ba75493b53p-34}},
    {{0x1.3f13fb89e96f4p-1, 0x1.e52b6efe9c33cp-1, 0x1.425ab661c875bp+1, 0x1.18d4d9849bc49p+1}, {0x1.5198cf0ab6f9cp-7, -0x1.3ffd23dac3591p-14, 0x1.ae63f4c00718cp-23, 0x1.0d0326e86a44ap-28, -0x1.211bc98a6f72ap-34}},
    {{0x1.445065b795b56p-1, 0x1.dfef04d0efedbp-1, 0x1.410b9bd65d643p+1, 0x1.1a23f41006d62p+1}, {0x1.4c9e0693e0017p-7, -0x1.3d5f08eb1790ap-14, 0x1.ce9f01d0482ap-23, 0x1.edab67cc7f7d6p-29, -0x1.1691109278629p-34}},
    {{0x1.4978fa3269ee1p-1, 0x1.dac670561bb4fp-1, 0x1.3fc176b7a856p+1, 0x1.1b6e192ebbe44p+1}, {0x1.47ae147ae147dp-7, -0x1.3a92a3061e546p-14, 0x1.ec21b5112bd4cp-23, 0x1.c2fdd9f6ac949p-29, -0x1.0ba8c6025056ap-34}},
    {{0x1.4e8de5bb6ec04p-1, 0x1.d5b184cd16e2cp-1, 0x1.3e7c3bd567217p+1, 0x1.1cb35410fd18dp+1}, {0x1.42c9a9dd8fdc2p-7, -0x1.379bf25baea9bp-14, 0x1.0383a723deaa5p-22, 0x1.9a0a20d01a7e3p-29, -0x1.007ddebade4edp-34}},
    {{0x1.538f57b89061fp-1, 0x1.d0b012cff5412p-1, 0x1.3d3bdf561eb91p+1, 0x1.1df3b09045814p+1}, {0x1.3df1682b78014p-7, -0x1.347ecdb68f7a9p-14, 0x1.0fb5da39c04p-22, 0x1.72d8ba57a9234p-29, -0x1.ea511a7e4e50cp-35}},
    {{0x1.587d81f732fbbp-1, 0x1.cbc1e89152a76p-1, 0x1.3c0054c67612ap+1, 0x1.1f2f3b1fee27bp+1}, {0x1.3925e1cd28c98p-7, -0x1.313ee1affe6bfp-14, 0x1.1ab59c7f9b32bp-22, 0x1.4d6e8828b72bp-29, -0x1.d37d7590c259cp-35}},
    {{0x1.5d58987169b18p-1, 0x1.c6e6d2171bf18p-1, 0x1.3ac98f27e8652p+1, 0x1.206600be7bd52p+1}, {0x1.34679ace01346p-7, -0x1.2ddfb039e54e4p-14, 0x1.2491307bb59f4p-22, 0x1.29cd2eab1176cp-29, -0x1.bca7e490e0074p-35}},
    {{0x1.6220d115d7b8ep-1, 0x1.c21e9972adea3p-1, 0x1.399780fecce35p+1, 0x1.21980ee79757p+1}, {0x1.2fb7098736047p-7, -0x1.2a649076d2b9cp-14, 0x1.2d56da0db7e4fp-22, 0x1.07f3709cd5bc8p-29, -0x1.a5f354df9b7ebp-35}},
    {{0x1.66d663923e087p-1, 0x1.bd6906f6479aap-1, 0x1.386a1c5fb34f7p+1, 0x1.22c57386b0eaep+1}, {0x1.2b14974aea885p-7, -0x1.26d0aed722614p-14, 0x1.3514c8bf47d39p-22, 0x1.cfbb0c777a83cp-30, -0x1.8f7ddd8317ecbp-35}},
    {{0x1.6b798920b3d99p-1, 0x1.b8c5e167d1c98p-1, 0x1.374152fc15db2p+1, 0x1.23ee3cea4e5f2p+1}, {0x1.2680a10e5813cp-7, -0x1.23270d7328eafp-14, 0x1.3bd904c09b8a7p-22, 0x1.930adf87b9f7dp-30, -0x1.79621ee2eb85ap-35}},
    {{0x1.700a7c5784634p-1, 0x1.b434ee31013fdp-1, 0x1.361d162e61b8bp+1, 0x1.251279b802819p+1}, {0x1.21fb78121fb76p-7, -0x1.1f6a849aa96bcp-14, 0x1.41b15e5fbb73bp-22, 0x1.59c685739c8eap-30, -0x1.63b6d441fc186p-35}},
    {{0x1.748978fba8e0fp-1, 0x1.afb5f18cdcc22p-1, 0x1.34fd570558995p+1, 0x1.263238e10ba1p+1}, {0x1.1d856287ffb88p-7, -0x1.1b9dc39254ff1p-14, 0x1.46ab5fd6d0e2ep-22, 0x1.23dae3e2eb49ap-30, -0x1.4e8f0145483fbp-35}},
    {{0x1.78f6bbd5d315ep-1, 0x1.ab48aeb2b28d2p-1, 0x1.33e2064ece0c1p+1, 0x1.274d8997962e4p+1}, {0x1.191e9c35424c7p-7, -0x1.17c3517893f69p-14, 0x1.4ad441473228cp-22, 0x1.e26440e6b3a2p-31, -0x1.39faf2176fa3ep-35}},
    {{0x1.7d528289fa093p-1, 0x1.a6ece7fe8b99dp-1, 0x1.32cb14a1c44f3p+1, 0x1.28647b449feb1p+1}, {0x1.14c75711551b8p-7, -0x1.13dd8e4b595ecp-14, 0x1.4e38deafab0bdp-22, 0x1.8368363379d99p-31, -0x1.26078b326c655p-35}},
    {{0x1.819d0b7158a4dp-1, 0x1.a2a25f172cfe4p-1, 0x1.31b87267eca85p+1, 0x1.29771d7e7791fp+1}, {0x1.107fbbe01107dp-7, -0x1.0feeb4094304cp-14, 0x1.50e5afbb7de08p-22, 0x1.2a8dbc1602b7p-31, -0x1.12bf412376f5fp-35}},
    {{0x1.85d69576cc2c5p-1, 0x1.9e68d511b976bp-1, 0x1.30aa0fe68fc67p+1, 0x1.2a857fffd473dp+1}, {0x1.0c47eac74fad9p-7, -0x1.0bf8d7e8c7a5cp-14, 0x1.52e6c1399c58bp-22, 0x1.af3c0cc71fa58p-32, -0x1.002a25c8f4d6cp-35}},
    {{0x1.89ff5ff57f1f8p-1, 0x1.9a400a9306839p-1, 0x1.2f9fdd46e309ap+1, 0x1.2b8fb29f8130ap+1}, {0x1.081ffbdf80106p-7, -0x1.07fdeba0b153cp-14, 0x1.5447b015a10c2p-22, 0x1.14c03e76b2232p-32, -0x1.dc9beb1e0002ep-36}},
    {{0x1.8e17aa99cc05ep-1, 0x1.9627bfeeb99d3p-1, 0x1.2e99ca9dcfd01p+1, 0x1.2c95c548946a4p+1}, {0x1.0407ffbefdffep-7, -0x1.03ffbebd9a0d6p-14, 0x1.5513a5ad97846p-22, 0x1.0a662c26f4993p-33, -0x1.ba5e071e28431p-36}},
    {{0x1.921fb54442d18p-1, 0x1.921fb54442d18p-1, 0x1.2d97c7f3321d2p+1, 0x1.2d97c7f3321d2p+1}, {0x1.ffffffffffffbp-8, -0x1.00000000930ap-14, 0x1.55555557b97c3p-22, 0x1.db3d339b86d29p-44, -0x1.999df5e4c12abp-36}},
};

#endif
