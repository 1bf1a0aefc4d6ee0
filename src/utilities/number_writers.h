#pragma once
// Number writers of the text library: a value with its standard uncertainty in the compact
// crystallographic notation value(uncertainty), where the digits in parentheses apply to the
// last decimals (1.2346(12) is 1.2346 +- 0.0012), the inverse of getnum_std; and small
// fractions such as +1/2 or -11/24, alone or as a coordinate triplet (x,y,z).
//
// Texts whose length the caller chooses (setnum_std, frac_trans_1dig, frac_trans_2dig) keep the
// size they have on entry: the result is cut or padded with blanks to it. The fraction texts
// have fixed lengths and are set to them (4 and 6 characters).
#include <string>

// value(uncertainty), with a blank in front of a result that does not begin with "-". A zero
// uncertainty (below 1E-7) writes the value alone with five decimals (free form beyond
// 999999). A negative uncertainty is written as its magnitude.
void setnum_std(float value, float uncertainty, std::string& text);

// An integer of one digit with its sign (+3, -3, " 0"), a fraction n/d with n 1 to 9 and d 2 to
// 9 (+1/2, -3/4), or "**/*" when none matches; 4 characters.
void get_fraction_1dig(float x, std::string& text);
// The same with integers of up to two digits (+12, -15) and n, d up to 24 (+1/12, -11/24), or
// "***/**"; 6 characters.
void get_fraction_2dig(float x, std::string& text);

// (x,y,z) in 16 fixed columns, each coordinate in 4 with its "+" left off: "( 1/2, 0  ,-1/4)".
void frac_trans_1dig(float x, float y, float z, std::string& text);
// (x,y,z) with every blank removed: "(1/2,0,-1/4)".
void frac_trans_2dig(float x, float y, float z, std::string& text);
