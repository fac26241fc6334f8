"""The mosquito. It is modelled in hundredths of a game unit; UNIT scales it down."""

UNIT = 0.01
