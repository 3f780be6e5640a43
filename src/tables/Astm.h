#pragma once

// Limits and constants that the volume correction (Table 54) and density (Table 53) modules share.
namespace zelvo::tables::astm {

// Density at 15 °C, kg/m³: the range of the tables, and where the temperature limit steps up.
inline constexpr double kDensityLow = 610.5;
inline constexpr double kDensityHigh = 1075.0;
inline constexpr double kDensityTo125 = 778.5;  // from here up, 125.0 ºC
inline constexpr double kDensityTo150 = 824.0;  // from here up, 150.0 ºC

// Temperature, ºC.
inline constexpr double kTempLow = -18.0;
inline constexpr double kTempHigh95 = 95.0;
inline constexpr double kTempHigh125 = 125.0;
inline constexpr double kTempHigh150 = 150.0;
inline constexpr double kTempBase = 15.0;

// The warnings of those limits, in the standard's words.
inline constexpr const char* kCriteriaTitle = "Input fails the criteria of the ASTM Standard";
inline constexpr const char* kTempLowText = "Temperature must be greater than -18.0ºC";
inline constexpr const char* kTempHigh95Text = "Temperature must be less than 95.0ºC";
inline constexpr const char* kTempHigh125Text = "Temperature must be less than 125.0ºC";
inline constexpr const char* kTempHigh150Text = "Temperature must be less than 150.0ºC";

// The product groups' constants, single-precision values as float literals give them exactly.
inline constexpr float kCrudeK0 = 613.9723f;
inline constexpr float kFuelOilK0 = 186.9696f;
inline constexpr float kFuelOilK1 = 0.4862f;
inline constexpr float kJetK0 = 594.5418f;
inline constexpr float kGasolineK0 = 346.4228f;
inline constexpr float kGasolineK1 = 0.4388f;
inline constexpr float kLubeK1 = 0.6278f;

}  // namespace zelvo::tables::astm
