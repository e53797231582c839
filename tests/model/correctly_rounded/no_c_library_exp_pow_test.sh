#!/bin/sh
# no_c_library_exp_pow_test.sh NM LIBRARY: the model's library references no
# exp, pow or other exponential or logarithm of the C library (GNU or MinGW
# names, with or without the leading underscore), nor its fma (pow's fused
# multiply-add, where there is one, is the processor's instruction), and
# defines its own.
set -eu
nm=$1
library=$2
undefined=$("$nm" "$library" | awk '$1 == "U" { print $2 }' | sort -u)
echo "undefined symbols of the model:" $undefined
if echo "$undefined" | grep -Ex '_?_*(exp|expf|expl|exp2|exp2f|expm1|pow|powf|powl|log|logf|log2|log1p|ldexp|frexp|scalbn|fma|fmaf|fmal)(_finite)?(@.*)?'; then
  echo "the model references the C library's exp, pow, log or fma" >&2
  exit 1
fi
defined=$("$nm" "$library" | awk '$2 == "T" { print $3 }')
for symbol in _ZN4tavo2cr6detail8slow_expEd _ZN4tavo2cr3powEdd; do
  echo "$defined" | grep -Eqx "_?$symbol" || { echo "the model does not define $symbol" >&2; exit 1; }
done
echo "the model computes with its own exp and pow"
