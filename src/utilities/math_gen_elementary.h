#pragma once
// Scalar functions of the mathematics library: trigonometry in degrees, the Bessel functions
// J0 and J1, factorial, divisors, negligible magnitudes, an overflow-safe hypotenuse and the
// angle of a point. None of them sets the error state.
#include <complex>
#include <string_view>

// Degree trigonometry. The arc functions clamp arguments outside [-1, 1] to the end values.
double acosd_dp(double x);
float acosd_sp(float x);
double asind_dp(double x);
float asind_sp(float x);
double atand_dp(double x);
float atand_sp(float x);
double atan2d_dp(double y, double x);
float atan2d_sp(float y, float x);
double cosd_dp(double degrees);
float cosd_sp(float degrees);
double sind_dp(double degrees);
float sind_sp(float degrees);
double tand_dp(double degrees);
float tand_sp(float degrees);

// Bessel functions of the first kind, orders 0 and 1 (rational and asymptotic
// approximations, about 1e-8 absolute).
float bessj0(float x);
float bessj1(float x);

// |n|!, 1 for n = 0. Exact up to |n| = 12; beyond that the value does not fit and
// 2147483647 is returned.
int factorial(int n);
// Greatest common divisor by Euclid's algorithm (up to sign for negative arguments).
int pgcd(int a, int b);
// Least common multiple by trial division; 2147483647 when it does not fit.
int ppcm(int a, int b);

// |x| <= epsg, and |z| <= epsg.
bool negligibler(float x);
bool negligiblec(std::complex<float> z);

// sqrt(a^2 + b^2) without overflow or destructive underflow.
double pythag_dp(double a, double b);
float pythag_sp(float a, float b);

// The angle of the point (x, y) from the positive x axis, -pi to pi. Given a fourth argument
// (whatever its value) the angle is in degrees, -180 to 180.
void rtan_dp(double y, double x, double& angle);
void rtan_dp(double y, double x, double& angle, std::string_view deg);
void rtan_sp(float y, float x, float& angle);
void rtan_sp(float y, float x, float& angle, std::string_view deg);
