#!/bin/sh
# Fails on a CTest name that changes from build to build or is too long to read. CMake appends
# to the name of every parameterised test what GoogleTest prints for its row, and a row type
# without a PrintTo prints as its bytes ("16-byte object <B9-80 ...>"), addresses included.
#   $1 ctest, $2 a folder whose CTestTestfile.cmake takes in the build tree, $3 this test's name.
# ctest writes its Testing/ logs even to list; from $2 they stay clear of the running ctest's.
names=$("$1" -N --test-dir "$2") || exit 1
printf '%s\n' "$names" | sed -n 's/^ *Test *#[0-9]*: //p' |
    LC_ALL=C awk -v self="$3" -v longest=160 '
        $0 == self { seen = 1 }
        # Characters, so UTF-8 continuation bytes do not count.
        { n = length($0) - gsub(/[\200-\277]/, "&") }
        n > longest || /byte object/ { print n ": " $0; bad = 1 }
        END {
            if (!seen)
                print "the listing lacks " self
            exit bad || !seen
        }'
