#include "pontos.h"

#include "ketszeres.h"
#include "kompat.h"
#include "polinomok.h"
#include "redukcio.h"
#include "tobbszavas.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

using ketszeres::dd;
using ketszeres::ket_osszeg;
using ketszeres::ket_szorzat;

// The table's i nearest |r|, and a = i/128 with r's sign, so that
// |r - a| <= 1/256 and r - a is exact: for i >= 1, a/2 <= |r| <= 2a
// (Sterbenz). The rounding is done on exact values: |r| 128 is exact, and so
// is its fraction t - floor(t); adding a half first would round the sum up
// from just below a half (at |r| = 2^-8 - 2^-61, to i = 1 with |r - a| just
// over 1/256, which no longer fits in a double).
int tabla_hely(double r, double& a)
{
    const double t = std::fabs(r) * 128.0;
    int i = static_cast<int>(t);
    i += static_cast<int>(t - static_cast<double>(i) >= 0.5);  // no branch: either way is as likely
    a = std::copysign(static_cast<double>(i) / 128.0, r);
    return i;
}

dd ellentett(dd v)
{
    return {-v.hi, -v.lo};
}

// sin and cos of negyed pi/2 + r from s = sin r and c = cos r: odd quarter
// turns swap the two, the sine is negated in quarters 2 and 3, the cosine in
// 1 and 2.
void negyeddel(unsigned negyed, dd& s, dd& c)
{
    const dd s0 = s;
    switch (negyed & 3U) {
    case 0: break;
    case 1: s = c; c = ellentett(s0); break;
    case 2: s = ellentett(s0); c = ellentett(c); break;
    default: s = ellentett(c); c = s0; break;
    }
}

// sin and cos of i/128, i = 0..101 (101/128 > pi/4), each the double-double
// nearest to it: MPFR's mpfr_sin_cos at 300 bits, rounded to a double, the
// rest rounded to a double.
struct sc_dd {
    dd sin;
    dd cos;
};
constexpr sc_dd sc_tabla[102] = {
    {{0x0p+0, 0x0p+0}, {0x1p+0, 0x0p+0}},
    {{0x1.fffeaaaaeeeefp-8, -0x1.e45e2ec67b77cp-62}, {0x1.fffc000155552p-1, 0x1.f4a01a0196daep-55}},
    {{0x1.fffaaaaeeeed5p-7, -0x1.2ab639a9f0776p-63}, {0x1.fff000155549fp-1, 0x1.28a28a03a5ef3p-55}},
    {{0x1.7ff7001033255p-6, 0x1.efe2b51527336p-64}, {0x1.ffdc006bff7e6p-1, 0x1.ae6dae86977bdp-55}},
    {{0x1.ffeaaaeeee86fp-6, -0x1.cd406fb224ae2p-60}, {0x1.ffc00155527d3p-1, -0x1.3b54492d89b5bp-55}},
    {{0x1.3feb2b12d45d5p-5, 0x1.4ec54203d1c11p-60}, {0x1.ff9c03414a7bap-1, 0x1.991f4be6c59bfp-57}},
    {{0x1.7fdc01032fba9p-5, -0x1.599bdf46e997ap-59}, {0x1.ff7006bfdf99fp-1, -0x1.8b3b560648d5fp-56}},
    {{0x1.bfc6d78586dacp-5, 0x1.8e4fd03dbf236p-62}, {0x1.ff3c0c8103a31p-1, 0x1.4856dbddc0e66p-56}},
    {{0x1.ffaaaeeed4edbp-5, -0x1.2d16d32684b69p-59}, {0x1.ff0015549f4d3p-1, 0x1.328387b99426fp-55}},
    {{0x1.1fc343d808befp-4, -0x1.f3d32e6f3be4fp-58}, {0x1.febc222a8ef9fp-1, 0x1.7934934f54c77p-58}},
    {{0x1.3facb12d1755bp-4, -0x1.921915299468bp-58}, {0x1.fe7034129ef6fp-1, -0x1.cbf4337c96f97p-57}},
    {{0x1.5f911fd10b737p-4, -0x1.0184f02be9102p-58}, {0x1.fe1c4c3c873ebp-1, -0x1.5a9c9057c4a02p-60}},
    {{0x1.7f701032550e4p-4, 0x1.afc2d1800501ap-60}, {0x1.fdc06bf7e6b9bp-1, 0x1.31902b535f8dbp-55}},
    {{0x1.9f4902d55d1f9p-4, 0x1.2696d7eac1dc1p-58}, {0x1.fd5c94b43ep-1, -0x1.2e768cb4f92f9p-57}},
    {{0x1.bf1b78568391dp-4, 0x1.e91841dea4cc8p-58}, {0x1.fcf0c800e99b1p-1, 0x1.ea3d786d186acp-57}},
    {{0x1.dee6f16c1cce6p-4, -0x1.50f8e2fb71673p-59}, {0x1.fc7d078d1bc88p-1, 0x1.075d2447db685p-55}},
    {{0x1.feaaeee86ee36p-4, -0x1.afcb2bcc6f03bp-59}, {0x1.fc015527d5bd3p-1, 0x1.b68f35094efb8p-55}},
    {{0x1.0f3378ddd71d1p-3, 0x1.d8468724f0f9ep-57}, {0x1.fb7db2bfe0695p-1, 0x1.21dadf4f65ab1p-55}},
    {{0x1.1f0d3d7afceafp-3, -0x1.6ef95099769a5p-57}, {0x1.faf22263c4bd3p-1, -0x1.52ace133a2769p-58}},
    {{0x1.2ee285e4ab88fp-3, -0x1.e4d0f05dee058p-57}, {0x1.fa5ea641c36f2p-1, 0x1.04da6ed17cc7cp-59}},
    {{0x1.3eb312c5d66cbp-3, 0x1.47d666b66cb91p-57}, {0x1.f9c340a7cc428p-1, 0x1.c5b6b063b7462p-55}},
    {{0x1.4e7ea4dc5f27bp-3, 0x1.949db2ac072fcp-58}, {0x1.f91ff40374d01p-1, -0x1.7d03f4d3a9e4cp-57}},
    {{0x1.5e44fcfa126f3p-3, -0x1.6f443063f89b6p-57}, {0x1.f874c2e1eecf6p-1, -0x1.c6514e1332b16p-55}},
    {{0x1.6e05dc05a4d4cp-3, -0x1.32c5c8b81c919p-66}, {0x1.f7c1afeffde24p-1, -0x1.8f55bc47540b1p-56}},
    {{0x1.7dc102fbaf2b5p-3, 0x1.5ab50e23c97c3p-59}, {0x1.f706bdf9ece1cp-1, -0x1.698c80c36dcb4p-55}},
    {{0x1.8d7632efaa944p-3, -0x1.20fa262cbb953p-57}, {0x1.f643efeb82acdp-1, 0x1.6b00ac1fe28acp-56}},
    {{0x1.9d252d0cec312p-3, 0x1.9c43d80b1137dp-58}, {0x1.f57948cff6797p-1, 0x1.e3a0d3e03b1d4p-57}},
    {{0x1.accdb297a0765p-3, -0x1.9883b57d6cdeap-58}, {0x1.f4a6cbd1e3a79p-1, 0x1.13df0edaebb57p-55}},
    {{0x1.bc6f84edc6199p-3, 0x1.9c1a56a7b0cabp-57}, {0x1.f3cc7c3b3d16ep-1, -0x1.21a3ad28a3494p-57}},
    {{0x1.cc0a6588289a3p-3, -0x1.868d09bc87c6bp-57}, {0x1.f2ea5d753ffedp-1, 0x1.cc4215f56d583p-55}},
    {{0x1.db9e15fb5a5dp-3, -0x1.32e20d6cc6fc2p-57}, {0x1.f20073086649fp-1, 0x1.b940416c1984bp-56}},
    {{0x1.eb2a57f8ae5a3p-3, -0x1.0be06af572cebp-57}, {0x1.f10ec09c5873bp-1, 0x1.d9072762c1283p-55}},
    {{0x1.faaeed4f31577p-3, -0x1.15d88508e32b8p-57}, {0x1.f01549f7deea1p-1, 0x1.d3c1e99e5cafdp-55}},
    {{0x1.0515cbf65155cp-2, -0x1.9b8c29dfd8ec7p-56}, {0x1.ef141300d2f26p-1, -0x1.2aa1b08ded372p-55}},
    {{0x1.0cd00cef36436p-2, -0x1.9fb0a0c93e2b4p-56}, {0x1.ee0b1fbc0f11cp-1, -0x1.bfd2380bbc3b1p-59}},
    {{0x1.14861aa94ddebp-2, -0x1.be881b5b615a4p-57}, {0x1.ecfa744d5efa1p-1, -0x1.56d0a4af541dp-58}},
    {{0x1.1c37d64c6b876p-2, 0x1.46076fe0dcff4p-56}, {0x1.ebe214f76efa8p-1, -0x1.02f9f12ba543ep-55}},
    {{0x1.23e52111aaf36p-2, -0x1.4f080334eff18p-56}, {0x1.eac2061bbaf4fp-1, 0x1.2c1d53e94658dp-57}},
    {{0x1.2b8ddc43eb49fp-2, 0x1.1553899f2d807p-57}, {0x1.e99a4c3a7cd83p-1, -0x1.2264b1bc53ce8p-55}},
    {{0x1.3331e94049f87p-2, 0x1.e0cb6b40c302cp-56}, {0x1.e86aebf29a9edp-1, 0x1.9397afdbb58a7p-55}},
    {{0x1.3ad129769d3d8p-2, 0x1.03d550487839ap-63}, {0x1.e733ea0193d4p-1, -0x1.6428b3546ce13p-55}},
    {{0x1.426b7e69ee697p-2, -0x1.f09c75705c59fp-56}, {0x1.e5f54b436e9dp-1, 0x1.7eb0fd02fc8bcp-55}},
    {{0x1.4a00c9b0f3d2p-2, 0x1.823ba6bb08eadp-56}, {0x1.e4af14b2a449cp-1, -0x1.68ca02e8a6833p-55}},
    {{0x1.5190ecf68a77ap-2, 0x1.b357155eef0f3p-56}, {0x1.e3614b680d6a5p-1, -0x1.27793aa015237p-56}},
    {{0x1.591bc9fa2f597p-2, 0x1.7c74bac3fe0cbp-57}, {0x1.e20bf49acd6c1p-1, -0x1.660aec7ef636bp-58}},
    {{0x1.60a1429078775p-2, 0x1.b1fd80ba89133p-58}, {0x1.e0af15a03dbcep-1, 0x1.fe8e702771ae6p-58}},
    {{0x1.682138a38d7f7p-2, -0x1.d889202444aadp-56}, {0x1.df4ab3ebd875ep-1, -0x1.e2d8a7e6736c4p-55}},
    {{0x1.6f9b8e33a0255p-2, 0x1.42bc14ee9da0dp-56}, {0x1.ddded50f228d6p-1, -0x1.e80c8d42ba2bfp-57}},
    {{0x1.7710255764214p-2, -0x1.6ead7314bb6cep-57}, {0x1.dc6b7eb995912p-1, 0x1.4b364776dcd35p-58}},
    {{0x1.7e7ee03c86d4ep-2, -0x1.b63bcdabf5af2p-56}, {0x1.daf0b6b888e83p-1, 0x1.a249e2b5e5ceap-55}},
    {{0x1.85e7a12826949p-2, 0x1.8a40e9b5facep-56}, {0x1.d96e82f71a9dcp-1, 0x1.ff61bd5d2039dp-55}},
    {{0x1.8d4a4a774992fp-2, 0x1.44a02ea766326p-56}, {0x1.d7e4e97e17b4ap-1, -0x1.3b770352bed94p-57}},
    {{0x1.94a6be9f546c5p-2, -0x1.69ce13e683f58p-56}, {0x1.d653f073e404p-1, -0x1.76236434bec37p-55}},
    {{0x1.9bfce02e8051p-2, 0x1.09e39a320b0a4p-56}, {0x1.d4bb9e1c619ep-1, 0x1.f34bb77858f61p-55}},
    {{0x1.a34c91cc50ccap-2, -0x1.a310e3b50cecdp-58}, {0x1.d31bf8d8d7c06p-1, 0x1.e60dd3089cbddp-56}},
    {{0x1.aa95b63a09277p-2, -0x1.6293eb13c0381p-57}, {0x1.d1750727d94fp-1, 0x1.0d52b1ec1a48ep-55}},
    {{0x1.b1d8305321617p-2, -0x1.ae242cb99f519p-56}, {0x1.cfc6cfa52ad9fp-1, 0x1.8b5b5508f2a0dp-55}},
    {{0x1.b913e30dbac43p-2, -0x1.e38ad2f6c3ff1p-56}, {0x1.ce115909a82e5p-1, 0x1.1f139bb31109ap-55}},
    {{0x1.c048b17b140a3p-2, 0x1.19fe6757e9fa7p-57}, {0x1.cc54aa2b2972ep-1, 0x1.4ee162ba83a98p-57}},
    {{0x1.c7767ec7fd19ep-2, -0x1.eb14d1a3d5826p-58}, {0x1.ca90c9fc67d0bp-1, -0x1.46a81485e3462p-57}},
    {{0x1.ce9d2e3d4a51fp-2, -0x1.2fc8a12dae298p-57}, {0x1.c8c5bf8ce1a84p-1, 0x1.ab3d1a1590123p-56}},
    {{0x1.d5bca34047661p-2, 0x1.28a44a75fc29cp-56}, {0x1.c6f39208be53bp-1, -0x1.741dbfbaadb42p-55}},
    {{0x1.dcd4c15329c9ap-2, 0x1.0d4c6e171fd9ap-56}, {0x1.c51a48b8b175ep-1, -0x1.1bbb43b9aa88p-57}},
    {{0x1.e3e56c1582a69p-2, -0x1.0a4821099f88fp-58}, {0x1.c339eb01ddd81p-1, -0x1.caaf5ee82c5cp-55}},
    {{0x1.eaee8744b05fp-2, -0x1.789b43c9b027dp-58}, {0x1.c1528065b7d5p-1, -0x1.892111312e828p-55}},
    {{0x1.f1eff6bc4f97bp-2, 0x1.17212f8a7525cp-56}, {0x1.bf641081e7536p-1, 0x1.b7bd71628a9a1p-55}},
    {{0x1.f8e99e76abc97p-2, 0x1.9d950af2d00a3p-58}, {0x1.bd6ea310294f5p-1, 0x1.31bbcc88c109dp-56}},
    {{0x1.ffdb628d2f57ap-2, 0x1.f4a992e905b6ap-57}, {0x1.bb723fe630f32p-1, 0x1.72bd2452d0a39p-56}},
    {{0x1.0362939c69955p-1, -0x1.2d8cd78397b01p-55}, {0x1.b96eeef58840ep-1, 0x1.45a3cc78fadep-58}},
    {{0x1.06d3686946e5bp-1, 0x1.3f5ae4538ff1bp-55}, {0x1.b764b84b704c2p-1, -0x1.f5848c21b389bp-55}},
    {{0x1.0a4021e9e1001p-1, -0x1.6f643a13914f6p-55}, {0x1.b553a410c104ep-1, 0x1.8ff7947027a15p-58}},
    {{0x1.0da8b26b5672ep-1, -0x1.a58def0bee909p-55}, {0x1.b33bba89c8948p-1, 0x1.ea6a51d1f6ca9p-55}},
    {{0x1.110d0c4b69c3bp-1, 0x1.d918998809981p-55}, {0x1.b11d04162a4c6p-1, 0x1.1dd561efbc0c2p-56}},
    {{0x1.146d21f8b7f82p-1, 0x1.bf9535e2739a8p-56}, {0x1.aef78930bd275p-1, -0x1.f836279746f94p-56}},
    {{0x1.17c8e5f2eedbp-1, 0x1.35e57102e2488p-57}, {0x1.accb526f69de5p-1, 0x1.8fb6a8dd6b6ccp-55}},
    {{0x1.1b204acb02fddp-1, -0x1.f190c70cbb5fep-58}, {0x1.aa98688308913p-1, -0x1.b83d607cd5072p-63}},
    {{0x1.1e7343236574cp-1, 0x1.22a3fa4f41d5ap-56}, {0x1.a85ed4373e02dp-1, 0x1.9be06385ec792p-57}},
    {{0x1.21c1c1b0394cfp-1, 0x1.e5b324b23aa31p-58}, {0x1.a61e9e72586afp-1, 0x1.58330e2fd453fp-55}},
    {{0x1.250bb93788bbbp-1, 0x1.ea3d02457bccep-56}, {0x1.a3d7d0352bdcfp-1, -0x1.68dbaeca19669p-55}},
    {{0x1.28511c917a067p-1, -0x1.01df1d9a16b7p-55}, {0x1.a18a729aee445p-1, 0x1.95e25736c0357p-60}},
    {{0x1.2b91dea88421ep-1, -0x1.fa371db216abp-55}, {0x1.9f368ed912f85p-1, -0x1.1d200c5791606p-55}},
    {{0x1.2ecdf279a3082p-1, 0x1.d3557e0e7e37ep-55}, {0x1.9cdc2e3f25e5cp-1, 0x1.3f99112993f62p-55}},
    {{0x1.32054b148bc4fp-1, 0x1.f6b42095a135bp-55}, {0x1.9a7b5a36a6514p-1, 0x1.722cfcc9fa7a9p-55}},
    {{0x1.3537db9be0367p-1, 0x1.b327e7af040fp-57}, {0x1.98141c42e131p-1, 0x1.d1ff80488f08dp-55}},
    {{0x1.386597456282bp-1, -0x1.10fada93b07a8p-56}, {0x1.95a67e00cb1fdp-1, -0x1.0befda21f862dp-55}},
    {{0x1.3b8e715a2840ap-1, -0x1.97653a7d2f07ap-56}, {0x1.93328926d9e92p-1, -0x1.bb77003600cdap-55}},
    {{0x1.3eb25d36cd53ap-1, -0x1.be570e1570fcp-58}, {0x1.90b84784ddaf7p-1, -0x1.0feb10ab93b87p-56}},
    {{0x1.41d14e4ba679p-1, 0x1.4608fd287ecf5p-55}, {0x1.8e37c303d9ad1p-1, -0x1.463a4b53d4bf8p-57}},
    {{0x1.44eb381cf386bp-1, -0x1.3ed6c1e6a5505p-55}, {0x1.8bb105a5dc9p-1, 0x1.863e03e9474c1p-55}},
    {{0x1.48000e431159fp-1, -0x1.b194a7463ed1p-55}, {0x1.89241985d871fp-1, 0x1.c48d9c413ed84p-55}},
    {{0x1.4b0fc46aab761p-1, 0x1.0da05738cc59cp-61}, {0x1.869108d77a6c6p-1, 0x1.338ffe2bfe9ddp-56}},
    {{0x1.4e1a4e54ed51bp-1, -0x1.a492f89b7c76ap-55}, {0x1.83f7dde701cap-1, -0x1.152cf609bc6e8p-59}},
    {{0x1.511f9fd7b351cp-1, -0x1.5c0e861c48831p-55}, {0x1.8158a31916d5dp-1, -0x1.de8b90b8228dep-57}},
    {{0x1.541facddbb724p-1, 0x1.232c28520d391p-56}, {0x1.7eb362eaa1488p-1, 0x1.a1d65a4a5959fp-58}},
    {{0x1.571a6966d59b3p-1, 0x1.c843b4d0fb197p-58}, {0x1.7c0827f09e54fp-1, -0x1.c73d6d72aee68p-57}},
    {{0x1.5a0fc98813a12p-1, -0x1.d82e2b7d4227bp-55}, {0x1.7956fcd7f6543p-1, -0x1.ab276e9d45ae4p-55}},
    {{0x1.5cffc16bf8f0dp-1, 0x1.96cb370eb578ap-55}, {0x1.769fec655211fp-1, -0x1.827d5cf8c68c5p-57}},
    {{0x1.5fea4552a9e57p-1, 0x1.0b6cef7ee20b7p-55}, {0x1.73e30174efba1p-1, -0x1.5d3ae3d94ad5fp-57}},
    {{0x1.62cf49921ac79p-1, -0x1.edd9855b6241ap-55}, {0x1.712046fa77678p-1, 0x1.425b0a5029c81p-55}},
    {{0x1.65aec2963e755p-1, 0x1.126f96b71053cp-55}, {0x1.6e57c800cf55ep-1, 0x1.60286dedbd0a6p-55}},
    {{0x1.6888a4e134b2fp-1, -0x1.6b7d37644d5e6p-55}, {0x1.6b898fa9efb5dp-1, 0x1.15ac786ccf4b2p-56}},
    {{0x1.6b5ce50b7821ap-1, -0x1.5d5158f702e0fp-57}, {0x1.68b5a92eb6253p-1, -0x1.9a91ad985f89cp-55}},
};

// sin and cos of r = r.hi + r.lo, |r| <= pi/4, in double-double.
//
// With a = i/128 nearest r and h = r - a (|h| <= 1/256, h.hi exact by
// Sterbenz): sin r = S + C h + (S Q + C h P), cos r = C - S h + (C Q - S h P),
// S, C the table's sin a, cos a, and P, Q the polynomials above, in double
// from h.hi (polinomok.h: |P| < 2^-18.5, |Q| < 2^-16.99, so their rounding is below
// 2^-70 of the result). C h and S h are formed exactly (ket_szorzat) plus the lo parts;
// the table is exact to 2^-106. Where a = 0, sin r = h (1 + P) keeps its
// relative error for the tiniest r. In all, sin r and cos r are within
// 2^-67 of themselves (an earlier 2^-68 left out that the sum with C h may
// cancel the table's value by up to 2 near a cell's edge; measured, 2^-67.5:
// Modell.DoubleDoublePathsWithinTheirBounds). Gappa proves, with the
// reduction's error, 2^-65 for the sine and 2^-66 for the cosine
// (pontos_ketszeres.g, _0.g for cell 0): the bounds the rounding tests are
// given.
sc_dd szinusz_koszinusz_dd(dd r)
{
    double a = 0;
    const int i = tabla_hely(r.hi, a);
    const dd h = ket_osszeg(r.hi - a, r.lo);
    const double z = h.hi * h.hi;
    const double p = polinom::szinusz(z);
    const double q = polinom::koszinusz(z);
    const double hp = h.hi * p;
    const sc_dd& t = sc_tabla[i];
    const double s_elojel = r.hi < 0 ? -1.0 : 1.0;  // sin a is odd in a, cos a even
    const dd sa = {s_elojel * t.sin.hi, s_elojel * t.sin.lo};
    const dd ca = t.cos;
    // C h and S h, exactly in their high parts.
    const dd ch = ket_szorzat(ca.hi, h.hi);
    const dd sh = ket_szorzat(sa.hi, h.hi);
    const double ch_lo = ch.lo + (ca.hi * h.lo + ca.lo * h.hi);
    const double sh_lo = sh.lo + (sa.hi * h.lo + sa.lo * h.hi);
    const dd sin1 = ket_osszeg(sa.hi, ch.hi);
    const double sin_lo = sin1.lo + (sa.lo + ch_lo + (sa.hi * q + ca.hi * hp));
    const dd cos1 = ket_osszeg(ca.hi, -sh.hi);
    const double cos_lo = cos1.lo + (ca.lo - sh_lo + (ca.hi * q - sa.hi * hp));
    return {ket_osszeg(sin1.hi, sin_lo), ket_osszeg(cos1.hi, cos_lo)};
}

// The double nearest to v if the interval v (1 +- relativ) holds no midpoint
// between doubles: true and the double in d.
bool kerekit(dd v, double relativ, double& d)
{
    const double h = std::fabs(v.hi);
    const double l = v.hi < 0 ? -v.lo : v.lo;  // the same value, made positive
    const double hiba = relativ * h;
    const auto bitek = kompat::bit_cast<std::uint64_t>(h);  // h > 0 and finite
    const double felette = kompat::bit_cast<double>(bitek + 1U);
    const double alatta = kompat::bit_cast<double>(bitek - 1U);
    // The half gaps to the neighbours, exact: a power of two has a smaller
    // one below.
    const double fel_fel = (felette - h) / 2;
    const double fel_le = (h - alatta) / 2;
    double eredmeny = h;
    if (l >= 0) {
        if (l - hiba > fel_fel)
            eredmeny = felette;
        else if (l + hiba >= fel_fel)
            return false;
    } else {
        if (-l - hiba > fel_le)
            eredmeny = alatta;
        else if (-l + hiba >= fel_le)
            return false;
    }
    d = std::copysign(eredmeny, v.hi);
    return true;
}

using tobbszavas::szam;

// sin r (or cos r) by Taylor's series in fixed point of f words, each term
// truncated by at most 3 units, in positive and negative sums; tagok counts
// the terms.
szam taylor(const szam& r, bool koszinusz, int f, std::uint64_t& tagok)
{
    szam tag(static_cast<std::size_t>(f) + 1, 0);
    if (koszinusz)
        tag[static_cast<std::size_t>(f)] = 1;
    else
        tag = r;
    szam pozitiv = tag;
    szam negativ(static_cast<std::size_t>(f) + 1, 0);
    const szam r2 = tobbszavas::tort_szorzat(r, r, f);
    std::uint32_t n = koszinusz ? 0U : 1U;
    tagok = 0;
    for (bool plusz = false; !tobbszavas::nulla(tag); plusz = !plusz, n += 2) {
        tag = tobbszavas::tort_szorzat(tag, r2, f);
        tobbszavas::oszt_kicsivel(tag, (n + 1) * (n + 2));
        tobbszavas::hozzaad(plusz ? pozitiv : negativ, tag);
        ++tagok;
    }
    tobbszavas::kivon(pozitiv, negativ);
    return pozitiv;
}

// sin x (or cos x) correctly rounded, for finite |x| >= 2^-27, decided in
// ever wider fixed point.
double szogfuggveny_lassu(double x, bool koszinusz)
{
    int kitevo = 0;
    const double tort = std::frexp(std::fabs(x), &kitevo);
    const auto m = static_cast<std::uint64_t>(std::ldexp(tort, 53));
    const int e = kitevo - 53;  // |x| = m 2^e
    for (int f = 4;; f *= 2) {
        lassu_maradek red{{}, 0, false, 0};
        if (std::fabs(x) <= pinegyed_le) {
            red.r = tobbszavas::balra(tobbszavas::ebbol(m), e + 32 * f);  // exact: e >= -80
            red.r.resize(static_cast<std::size_t>(f) + 1);
        } else {
            red = lassu_redukcio(m, e, f, tobbszavas::pi(f));
        }
        // sin r or cos r: the other one where the quarter turns are odd.
        const bool koszinusz_sor = koszinusz != ((red.negyed & 1U) != 0);
        std::uint64_t tagok = 0;
        const szam ertek = taylor(red.r, koszinusz_sor, f, tagok);
        std::uint64_t mm = 0;
        int k = 0;
        if (!tobbszavas::kerekit(ertek, f, red.hiba + 3 * tagok + 4, 53, -1074, mm, k))
            continue;
        ++lassu_utak.szogfuggveny;
        // The sign: by the quarter turns, by the remainder's where the series
        // is its sine, and for sin x by x's.
        const bool negyed_negativ = koszinusz ? (red.negyed == 1 || red.negyed == 2) : red.negyed >= 2;
        const bool maradek_negativ = red.negativ && !koszinusz_sor;
        const bool x_negativ = !koszinusz && std::signbit(x);
        const double d = std::ldexp(static_cast<double>(mm), k);
        return (negyed_negativ != maradek_negativ) != x_negativ ? -d : d;
    }
}

// sin x and cos x in double-double, for finite |x| >= 2^-27: the exact
// reduction, then szinusz_koszinusz_dd, the quarter turns and x's sign.
sc_dd ketszeres_szogfuggvenyek(double x)
{
    dd r{};
    unsigned negyed = 0;
    (void)redukcio(std::fabs(x), r, negyed, true);
    sc_dd sc = szinusz_koszinusz_dd(r);
    negyeddel(negyed, sc.sin, sc.cos);
    if (x < 0)
        sc.sin = ellentett(sc.sin);
    return sc;
}

}  // namespace

void szogfuggvenyek_ketszeresen(double x, double (&ertek)[4])
{
    const sc_dd sc = ketszeres_szogfuggvenyek(x);
    ertek[0] = sc.sin.hi;
    ertek[1] = sc.sin.lo;
    ertek[2] = sc.cos.hi;
    ertek[3] = sc.cos.lo;
}

szinusz_koszinusz szogfuggvenyek(double x)
{
    if (!std::isfinite(x)) {
        const double nan = x - x;
        return {nan, nan};
    }
    if (std::fabs(x) < 0x1p-27)  // sin x rounds to x, its sign too; cos x rounds to 1
        return {x, 1.0};
    const sc_dd sc = ketszeres_szogfuggvenyek(x);
    szinusz_koszinusz eredmeny{};
    if (!kerekit(sc.sin, 0x1p-65, eredmeny.sin))
        eredmeny.sin = szogfuggveny_lassu(x, false);
    if (!kerekit(sc.cos, 0x1p-66, eredmeny.cos))
        eredmeny.cos = szogfuggveny_lassu(x, true);
    return eredmeny;
}

const double* szinusz_koszinusz_tabla()
{
    return &sc_tabla[0].sin.hi;
}

double szinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, false);
}

double koszinusz_lassu_uton(double x)
{
    return szogfuggveny_lassu(x, true);
}

