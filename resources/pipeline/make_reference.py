#!/usr/bin/env python3
"""Writes RtfPipeH.html, the "Typical Values" reference of the pipe flow panel.

The data lives here so that a value can be corrected in one place; run
`python3 make_reference.py` in this folder after an edit and commit both files.

Gravity is relative to water. Viscosity is kinematic, in centistokes, unless the cell says
"cp" (centipoise); "min"/"max" mark limits of a grade rather than a typical value.
"""

import html
import pathlib
import re

ROUGHNESS = [
    ("Brass, stainless steel, copper or lead", "0.0015-0.003"),
    ("Wrought iron or steel", "0.05"),
    ("Galvanised iron", "0.15-0.6"),
    ("Concrete", "0.3-3.0"),
    ("Polyethylene or PVC", "0.0015-0.003"),
    ("Extruded nylon", "0.0007"),
]

# Liquid | gravity at °C | gravity | viscosity at °C | viscosity (cSt).
# A row with an empty first cell carries a further temperature of the liquid above it.
LIQUIDS = """
Automatic                         |      |           |       |
crankcase oils SAE 10W            | 15.6 | .88-.94   |       |
SAE 10W                           |      |           | -25   | 7000 cp max
                                  |      |           | 100   | 4.1 min
SAE 20W                           |      |           | -15   | 9500 cp max
                                  |      |           | 100   | 5.6 min
SAE 20                            |      |           | 40    | 45-75
                                  |      |           | 100   | 5.6-9.3
SAE 30                            |      |           | 40    | 75-115
                                  |      |           | 100   | 9.3-12.5
SAE 40                            |      |           | 40    | 115-165
                                  |      |           | 100   | 12.5-16.3
SAE 50                            |      |           | 40    | 165-250
                                  |      |           | 100   | 16.3-21.9
Automotive                        |      |           |       |
gear oils SAE 75W                 | 15.6 | .88-.93   | -40   | 150000 cp
                                  |      |           | 100   | 4.1 min
SAE 80W                           |      |           | -26   | 150000 cp
                                  |      |           | 100   | 7.0 min
SAE 85W                           |      |           | -12   | 150000 cp
                                  |      |           | 100   | 11.0 min
SAE 90W                           |      |           | 40    | 135-230
                                  |      |           | 100   | 13.5-18.5
SAE 140                           |      |           | 40    | 280-450
                                  |      |           | 100   | 24.0-32.5
SAE150                            |      |           | 40    | 330-520
                                  |      |           | 100   | 28-38
Beer                              | 15.6 | 1.01      | 20    | 1.8
Benzene (Benzol) C6H6             | 15.6 | 0.88      | 20    | 0.74
                                  |      |           | 37.8  | 0.57
Bone oil                          | 15.6 | 0.92      | 54.4  | 48
                                  |      |           | 98.9  | 11.5
Boric acid, sat. H3BO3            | 15.6 | 1.02      | 15.6  | 1.2
Bromine                           | 15.6 | 3.12      | 20    | 0.30
Butane-n                          | 15.6 | 0.58      | -1.1  | 0.35
Butyric acid n                    | 15.6 | 0.96      | 20    | 1.61
Calcium chloride 5%               | 15.6 | 1.04      | 18.3  | 1.11
25%                               | 15.6 | 1.23      | 15.6  | 2.4
Carbolic acid (phenol)            | 15.6 | 1.08      | 48.9  | 3.0
                                  |      |           | 65.6  | 1.9
Carbon tetrachoride CCl4          | 15.6 | 1.60      | 20    | 0.61
                                  |      |           | 37.8  | 0.47
Carbon disulphide CS2             | 15.6 | 1.26      | 0     | 0.33
                                  |      |           | 20    | 0.29
Castor oil                        | 15.6 | 0.96      | 37.8  | 259
                                  |      |           | 54.4  | 98
                                  |      |           | 98.9  | 20
China wood oil                    | 15.6 | 0.94      | 21.1  | 290
                                  |      |           | 37.8  | 142
Chloroform                        | 15.6 | 1.49      | 20    | 0.38
Cocoanut oil                      | 15.6 | 0.925     | 37.8  | 29.8
                                  |      |           | 54.4  | 17.5
Cod oil                           | 15.6 | 0.928     | 37.8  | 32
                                  |      |           | 54.4  | 19.5
Corn oil                          | 15.6 | 0.924     | 54.4  | 20
                                  |      |           | 98.9  | 8.3
Corn starch solutions 22 Baume    | 15.6 | 1.18      | 21.1  | 33 cp
                                  |      |           | 37.8  | 16 cp
24 Baume                          | 15.6 | 1.20      | 21.1  | 130 cp
                                  |      |           | 37.8  | 55 cp
25 Baume                          | 15.6 | 1.21      | 21.1  | 300 cp
                                  |      |           | 37.8  | 110 cp
Cotton seed oil                   | 15.6 | .88-.93   | 37.8  | 37.9
                                  |      |           | 54.4  | 20.6
Creosote                          | 15.6 | 1.04-1.10 | 37.8  | 9.5
                                  |      |           | 54.4  | 6.0
Crude oil 48º. API                | 15.6 | 0.79      | 15.6  | 3.8
                                  | 54.4 | 0.76      | 54.4  | 1.6
40º API                           | 15.6 | 0.825     | 15.6  | 7.0
                                  | 54.4 | 0.80      | 54.4  | 2.8
35.6 API                          | 15.6 | 0.847     | 15.6  | 17.8
                                  | 54.4 | 0.823     | 54.4  | 5.9
32.6 API                          | 15.6 | 0.862     | 15.6  | 23.2
                                  | 54.4 | 0.838     | 54.4  | 7.6
Salt Creek                        | 15.6 | 0.843     | 15.6  | 16.5
                                  | 54.4 | 0.819     | 54.4  | 5.6
Decane-n                          | 15.6 | 0.73      | -17.8 | 2.36
                                  |      |           | 37.8  | 1.0
Diethylene glycol                 | 15.6 | 1.12      | 21.1  | 32
                                  |      |           | 37.8  | 15.0
Diethyl ether                     | 15.6 | 0.72      | 20    | 0.32
Diesel fuel oils 20               | 15.6 | .82-.95   | 37.8  | 2.0-4.3
                                  |      |           | 54.4  | 1.5-3.0
30                                |      |           | 37.8  | 6.0-11.8
                                  |      |           | 54.4  | 4.0-7.0
40                                |      |           | 37.8  | 30 max
                                  |      |           | 54.4  | 15 max
60                                |      |           | 37.8  | 90 max
                                  |      |           | 54.4  | 38 max
theocetate                        | 15.6 | 0.90      | 20    | 0.49
COOC2H3                           |      |           | 37.8  | 0.40
Dowtherm                          | 15.6 | 1.06      | 21.1  | 3.9
                                  |      |           | 98.9  | 1.0
Ethyl bromide                     | 15.6 | 1.47      | 15.6  | 0.28
C2H5Br                            |      |           | 26.7  | 0.25
Ethylene bromide                  | 15.6 | 2.18      | 20    | 0.79
Ethylene choride                  | 15.6 | 1.25      | 20    | 0.68
Ethylene glycol                   | 15.6 | 1.125     | 21.1  | 17.8
                                  |      |           | 37.8  | 8.4
Formic acid                       |      |           |       |
10%                               | 15.6 | 1.025     | 20    | 1.04
50%                               | 15.6 | 1.12      | 20    | 1.25
80%                               | 15.6 | 1.19      | 20    | 1.4
Conc.                             | 15.6 | 1.22      | 20    | 1.48
                                  |      |           | 37.8  | 1.05
Freon                             |      |           |       |
-11                               | 15.6 | 1.49      | 21.1  | 0.29
-12                               | 15.6 | 1.33      | 21.1  | 0.20
-21                               | 15.6 | 1.37      | 21.1  | 0.25
Furfurol                          | 15.6 | 1.16      | 20    | 1.30
                                  |      |           | 37.8  | 0.98
Fuel oils                         |      |           |       |
1                                 | 15.6 | .82-.85   | 21.1  | 2.4-3.3
                                  |      |           | 37.8  | 1.8-2.3
2                                 | 15.6 | .82-.95   | 21.1  | 3.0-7.4
                                  |      |           | 37.8  | 2.1-4.3
3                                 | 15.6 | .82-.95   | 21.1  | 7.4-24
                                  |      |           | 37.8  | 4.3-11.8
5A                                | 15.6 | .90-.97   | 21.1  | 30-80
                                  |      |           | 37.8  | 15-35
5B                                | 15.6 | .90-.97   | 37.8  | 40-150
                                  |      |           | 54.4  | 22-60
6                                 | 15.6 | .95-1.0   | 54.4  | 97-660
                                  |      |           | 98.9  | 15-45
Gas oils                          | 15.6 | 0.89      | 21.1  | 13.9
                                  |      |           | 37.8  | 7.4
Gasolines                         |      |           |       |
a                                 | 15.6 | 0.74      | 15.6  | 0.88
                                  |      |           | 37.8  | 0.71
b                                 | 15.6 | 0.72      | 15.6  | 0.64
                                  |      |           | 37.8  | 0.55
c                                 | 15.6 | 0.68      | 15.6  | 0.46
                                  |      |           | 37.8  | 0.40
Glycerine                         |      |           |       |
100%                              | 15.6 | 1.26      | 20    | 1120
                                  |      |           | 37.8  | 260
50% water                         | 15.6 | 1.13      | 20    | 5.3
                                  |      |           | 60    | 1.8
Glucose                           | 15.6 | 1.35-1.44 | 37.8  | 7500-22000
                                  |      |           | 65.6  | 880-2200
Heptane-n                         | 15.6 | 0.688     | -17.8 | 0.93
                                  |      |           | 37.8  | 0.52
Hexane-n                          | 15.6 | 0.664     | -17.8 | 0.68
                                  |      |           | 37.8  | 0.40
Honey                             | 15.6 | 1.42      | 37.8  | 1000
Industrial lubricants Turbine oils | 15.6 | .88-.91  |       |
685 SSU at 100ºF                  |      |           | 37.8  | 150
                                  |      |           | 98.9  | 14.5
420 SSU                           |      |           | 37.8  | 92
                                  |      |           | 98.9  | 10.5
315 SSU                           |      |           | 37.8  | 69
                                  |      |           | 98.9  | 8.6
215 SSU                           |      |           | 37.8  | 47
                                  |      |           | 98.9  | 6.6
150 SSU                           |      |           | 37.8  | 32
                                  |      |           | 98.9  | 5.3
Machine lubricants                | 15.6 | .88-.94   |       |
#8                                |      |           | 37.8  | 23-34
                                  |      |           | 54.4  | 13-18
#10                               |      |           | 37.8  | 34-72
                                  |      |           | 54.4  | 18-28
#20                               |      |           | 37.8  | 72-86
                                  |      |           | 54.4  | 28-40
#30                               |      |           | 37.8  | 86-125
                                  |      |           | 54.4  | 40-58
Cutting oils                      | 15.6 | .88-.90   |       |
#1                                |      |           | 37.8  | 30-40
                                  |      |           | 54.4  | 16-21
#2                                |      |           | 37.8  | 40-70
                                  |      |           | 54.4  | 21-30
Ink, printers                     | 15.6 | 1.00-1.38 | 37.8  | 550-2200
                                  |      |           | 54.4  | 250-1100
Insulating oil                    | 15.6 | 0.89      | 21.1  | 24 max
                                  |      |           | 37.8  | 12 max
Kerosene                          | 15.6 | .78-.82   | 20    | 2.71
Jet Fuel (av)                     | 15.6 | 0.82      | -20   | 8.0 max
                                  |      |           | 20    | 2.1
Lard                              | 15.6 | 0.96      | 37.8  | 62
                                  |      |           | 54.4  | 34
Lard oil                          | 15.6 | .91-.93   | 37.8  | 42-46
                                  |      |           | 54.4  | 24-26
Linseed oil                       | 15.6 | .925-.939 | 37.8  | 30.5
                                  |      |           | 54.4  | 18.9
Mercury                           | 15.6 | 13.57     | 21.1  | 0.118
Methyl acetate                    | 15.6 | 0.94      | 20    | 0.41
Methyl iodide                     | 15.6 | 2.28      | 20    | 0.22
Menhadden oil                     | 15.6 | 0.93      | 37.8  | 29.8
                                  |      |           | 54.4  | 18.2
Milk                              | 15.6 | 1.02-1.05 | 20    | 1.9
Molasses                          | 15.6 | 1.40-1.49 |       |
A, first                          |      |           | 37.8  | 280-5000
                                  |      |           | 54.4  | 140-1700
B, second                         |      |           | 37.8  | 1400-13000
                                  |      |           | 54.4  | 620-4800
C, blackstrap                     |      |           | 37.8  | 2600-58000
                                  |      |           | 54.4  | 1300-15000
Naphthalene                       | 15.6 | 1.14      | 80    | 1.0
                                  |      |           | 100   | 0.81
Neatstool oil                     | 15.6 | 0.917     | 37.8  | 49.7
                                  |      |           | 54.4  | 27.5
Nitrobenzene                      | 15.6 | 1.21      | 20    | 1.69
Nonane-n                          | 15.6 | 0.72      | -17.8 | 1.6
                                  |      |           | 37.8  | 0.80
Octane-n                          | 15.6 | 0.71      | -17.8 | 1.19
                                  |      |           | 37.8  | 0.62
Olive oil                         | 15.6 | .91-.92   | 37.8  | 43.2
                                  |      |           | 54.4  | 24.1
Palms oil                         | 15.6 | 0.924     | 37.8  | 47.8
                                  |      |           | 54.4  | 26.4
Peanut oil                        | 15.6 | 0.92      | 37.8  | 42
                                  |      |           | 54.4  | 23.4
Pentane-n                         | 15.6 | 0.63      | -17.8 | 0.50
                                  |      |           | 26.7  | 0.36
Petrolatum                        | 15.6 | 0.825     | 54.4  | 20.5
                                  |      |           | 71.1  | 11.7
Petroleum ether                   | 15.6 | 0.64      | 15.6  | 0.46
Propionic acid                    | 15.6 | 0.99      | 0     | 1.50
                                  |      |           | 20    | 1.11
Propylene glycol                  | 15.6 | 1.04      | 21.1  | 52
                                  |      |           | 37.8  | 20
Quenching oil                     | 15.6 | .86-.89   |       |
(typical)                         |      |           | 37.8  | 20-25
                                  |      |           | 54.4  | 12-14
Rapeseed oil                      | 15.6 | 0.92      | 20    | 97
                                  |      |           | 37.8  | 50
Rosin oil                         | 15.6 | 0.98      | 37.8  | 324
                                  |      |           | 54.4  | 130
Rosin (wood)                      | 15.6 | 1.09      | 37.8  | 220-1100
                                  |      |           | 65.6  | 50-170
Sesame seed oil                   | 15.6 | 0.923     | 37.8  | 39.6
                                  |      |           | 54.4  | 23.0
Sodium chloride                   |      |           |       |
5%                                | 15.6 | 1.04      | 20    | 1.07
25%                               | 15.6 | 1.19      | 15.6  | 1.85
Sodium hydroxide (caustic soda)   |      |           |       |
20%                               | 15.6 | 1.22      | 18.3  | 3.9
                                  |      |           | 37.8  | 2.4
30%                               | 15.6 | 1.33      | 18.3  | 10.0
                                  |      |           | 37.8  | 5.3
40%                               | 15.6 | 1.43      | 18.3  | 25
                                  |      |           | 37.8  | 12
Soya bean oil                     | 15.6 | .924-.928 | 37.8  | 35.4
                                  |      |           | 54.4  | 19.6
Sperm oil                         | 15.6 | 0.88      | 37.8  | 21-23
                                  |      |           | 54.4  | 14
Sugar solutions                   |      |           |       |
Corn syrup                        |      |           |       |
86.4 Brix                         | 15.6 | 1.47      | 37.8  | 180000 cp
                                  |      |           | 82.2  | 1750 cp
84.4 Brix                         | 15.6 | 1.46      | 37.8  | 48000 cp
                                  |      |           | 82.2  | 640 cp
82.3 Brix                         | 15.6 | 1.45      | 37.8  | 17500 cp
                                  |      |           | 82.2  | 330 cp
80.3 Brix                         | 15.6 | 1.44      | 37.8  | 6900 cp
                                  |      |           | 82.2  | 180 cp
78.4 Brix                         | 15.6 | 1.43      | 37.8  | 3200 cp
                                  |      |           | 82.2  | 105 cp
Sugar solutions                   |      |           |       |
Sucrose 60 Brix                   | 15.6 | 1.29      | 21.1  | 43
                                  |      |           | 37.8  | 17
64 Brix                           | 15.6 | 1.31      | 21.1  | 74
                                  |      |           | 37.8  | 28
68 Brix                           | 15.6 | 1.34      | 21.1  | 142
                                  |      |           | 37.8  | 50
72 Brix                           | 15.6 | 1.36      | 21.1  | 315
                                  |      |           | 37.8  | 100
74 Brix                           | 15.6 | 1.37      | 21.1  | 500
                                  |      |           | 37.8  | 150
76 Brix                           | 15.6 | 1.38      | 21.1  | 830
                                  |      |           | 37.8  | 230
Sulphuric acid                    |      |           |       |
100%                              | 15.6 | 1.83      | 20    | 14.6
                                  |      |           | 60    | 4.5
95%                               | 15.6 | 1.84      | 20    | 13
                                  |      |           | 60    | 4.2
60%                               | 15.6 | 1.50      | 20    | 4.4
                                  |      |           | 60    | 1.9
20%                               | 15.6 | 1.14      | 20    | 1.4
                                  |      |           | 60    | 0.65
Tar, coke oven                    | 15.6 | 1.12+     | 21.1  | 3000-8000
                                  |      |           | 37.8  | 650-1400
Tar, gas house                    | 15.6 | 1.16-1.30 | 21.1  | 15000-90000
                                  |      |           | 37.8  | 2000-9000
Tar, pine                         | 15.6 | 1.06      | 37.8  | 560
                                  |      |           | 54.4  | 215
Tar, road-RT-2                    | 15.6 | 1.07      | 37.8  | 45-65
                                  |      |           | 54.4  | 17-22
RT-4                              | 15.6 | 1.08      | 37.8  | 110-180
                                  |      |           | 54.4  | 35-50
RT-6                              | 15.6 | 1.09      | 37.8  | 270-450
                                  |      |           | 54.4  | 70-110
RT-8                              | 15.6 | 1.13      | 37.8  | 900-1600
                                  |      |           | 54.4  | 180-300
RT-10                             | 15.6 | 1.14      | 37.8  | 3000-6000
                                  |      |           | 54.4  | 500-900
RT-12                             | 15.6 | 1.15      | 37.8  | 10000-20000
                                  |      |           | 54.4  | 1300-2400
Toluene                           | 15.6 | 0.87      | 0     | 0.87
                                  |      |           | 20    | 0.68
Triethylene glycol                | 15.6 | 1.127     | 21.1  | 41
                                  |      |           | 37.8  | 18
Turpentine                        | 15.6 | .86-.87   | 20    | 1.73
                                  |      |           | 37.8  | 1.3
Varnish, spar                     | 15.6 | 0.9       | 20    | 313
                                  |      |           | 37.8  | 143
Water, distilled                  | 15.6 | 1.0       | 20    | 1.004
Water, fresh                      | 15.6 | 1         | 15.6  | 1.13
                                  |      |           | 54.4  | 0.55
Water, sea                        | 15.6 | 1.03      | 20    | 1.05
Whale oil                         | 15.6 | 0.925     | 37.8  | 35-39.6
                                  |      |           | 54.4  | 19.9-23.4
Xylene-o                          | 15.6 | 0.88      | 20    | 0.92
                                  |      |           | 37.8  | 0.72
"""

# Names whose chemical formula is set with subscript digits.
FORMULA_NAMES = {
    "Benzene (Benzol) C6H6",
    "Boric acid, sat. H3BO3",
    "Carbon tetrachoride CCl4",
    "Carbon disulphide CS2",
    "COOC2H3",
    "C2H5Br",
}

# Cell right edges in twips from the left margin; 15 twips to a pixel at 96 dpi.
ROUGHNESS_EDGES = (3119, 4820)
LIQUID_EDGES = (1770, 2730, 3690, 4650, 5770)
EXPECTED_ROWS = 313
EXPECTED_NAMES = 182

LINE = "1px solid #000000"
HEAVY = "2px solid #000000"


def widths(edges):
    previous = 0
    result = []
    for edge in edges:
        result.append(round((edge - previous) / 15))
        previous = edge
    return result


def parse_liquids():
    rows = []
    for line in LIQUIDS.strip("\n").splitlines():
        cells = [cell.strip() for cell in line.split("|")]
        if len(cells) != 5:
            raise SystemExit(f"not five cells: {line!r}")
        rows.append(cells)
    return rows


def first_number(text):
    match = re.match(r"-?\d*\.?\d+", text)
    return float(match.group()) if match else None


def check(rows):
    names = [row[0] for row in rows if row[0]]
    if len(rows) != EXPECTED_ROWS or len(names) != EXPECTED_NAMES:
        raise SystemExit(f"{len(rows)} rows, {len(names)} names")
    # Within one liquid the viscosity must fall as its temperature rises.
    last = None
    for name, _, _, temp, visc in rows:
        if name:
            last = None
        t, v = first_number(temp), first_number(visc)
        if t is None or v is None:
            continue
        if last and not (t > last[0] and v < last[1]):
            raise SystemExit(f"viscosity does not fall near {name or visc!r}")
        last = (t, v)


def name_html(name):
    text = html.escape(name)
    if name in FORMULA_NAMES:
        head, _, formula = text.rpartition(" ")
        formula = re.sub(r"(?<=[A-Za-z])(\d+)", r"<sub>\1</sub>", formula)
        text = f"{head} {formula}" if head else formula
    return text


def cell(text, width=None, style="", bold=False, span=1, tag="td"):
    attrs = []
    if span > 1:
        attrs.append(f'colspan="{span}"')
    if width:
        attrs.append(f'width="{width}"')
    if style:
        attrs.append(f'style="{style}"')
    body = text if text else "&nbsp;"
    if bold:
        body = f"<b>{body}</b>"
    return f"<{tag} {' '.join(attrs)}>{body}</{tag}>".replace(" >", ">")


def roughness_table():
    # Separate (not collapsed) borders: each cell draws its top and left edge, the last
    # column and row close the grid. Collapsed borders lose their horizontal rules in
    # Qt's text browser when the table starts at some positions down the page.
    w = widths(ROUGHNESS_EDGES)
    rows = [("Pipeline Type", "Coefficient mm", True)]
    rows += [(kind, coeff, False) for kind, coeff in ROUGHNESS]
    out = ['<table cellspacing="0" cellpadding="2">']
    for i, (kind, coeff, bold) in enumerate(rows):
        bottom = f" border-bottom: {LINE};" if i == len(rows) - 1 else ""
        first = f"border-top: {LINE}; border-left: {HEAVY};{bottom}"
        second = f"border-top: {LINE}; border-left: {LINE}; border-right: {LINE};{bottom}"
        out.append("<tr>"
                   + cell(html.escape(kind), w[0] if i == 0 else None, first, bold)
                   + cell(html.escape(coeff), w[1] if i == 0 else None, second, bold)
                   + "</tr>")
    out.append("</table>")
    return "\n".join(out)


def liquids_table(rows):
    w = widths(LIQUID_EDGES)
    last = len(w) - 1

    def style(i, ruled):
        edges = f"border-left: {LINE};"
        if i == last:
            edges += f" border-right: {LINE};"
        if ruled:
            edges += f" border-bottom: {LINE};"
        return edges

    def line(cells, ruled=False, bold=False, first=False):
        return ("<tr>"
                + "".join(cell(text, w[i] if first else None, style(i, ruled), bold)
                          for i, text in enumerate(cells))
                + "</tr>")

    out = ['<table cellspacing="0" cellpadding="1">']
    out.append("<tr>" + cell("Density and Viscosity of Common Liquids",
                             style=f"border-left: {LINE}; border-right: {LINE};",
                             bold=True, span=5) + "</tr>")
    out.append(line([""] * 5, first=True))
    out.append(line(["Liquid", "Gravity", "", "Viscosity", ""], bold=True))
    out.append(line([""] * 5, ruled=True))
    out.append(line(["", "", "Density", "", "centistokes"], bold=True))
    out.append(line(["", "\u00baC", "@ 15\u00b0", "\u00baC", ""], bold=True))
    out.append(line([""] * 5, ruled=True))
    for name, *values in rows:
        out.append(line([name_html(name)] + [html.escape(v) for v in values]))
    out.append("</table>")
    return "\n".join(out)


def document(rows):
    return "\n".join([
        "<!DOCTYPE html>",
        "<html>",
        "<head>",
        '<meta charset="utf-8">',
        "<title>Typical Values</title>",
        "</head>",
        '<body style="font-family: \'Arial\'; font-size: 8pt;">',
        '<p style="font-size: 9pt; font-weight: bold;">Typical Roughness Coefficients</p>',
        "<p>&nbsp;</p>",
        roughness_table(),
        "<p>&nbsp;</p>",
        "<p>&nbsp;</p>",
        liquids_table(rows),
        "<p>&nbsp;</p>",
        "</body>",
        "</html>",
        "",
    ])


def main():
    rows = parse_liquids()
    check(rows)
    target = pathlib.Path(__file__).with_name("RtfPipeH.html")
    target.write_text(document(rows), encoding="utf-8")


if __name__ == "__main__":
    main()
