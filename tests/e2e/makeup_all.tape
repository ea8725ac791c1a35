# One item in every make-up category, the celebration, and on by the next button. Into the make-up table from the
# map as in makeup_nav.tape; its entry lock ends 3.05 s after its build. Positions are on the canvas, y up: the bar
# arrows at y 81, the bar pictures at y 83 to 110, each panel's first thumbnail at x 713 to 720, y 622 to 703; a
# category switch locks touches for 1.5 s, a page or an item for 0.5 s.
40 tap 398 236              # splash play
250 tap 151 525             # Play: the map
540 tap 120 572             # the make-up building
800 tap 713 703             # skin tone 1
840 tap 708 81              # bar page 1: hair and eye lenses
880 tap 260 94              # hair
980 tap 713 622             # hair 1
1020 tap 510 94             # eye lenses
1120 tap 713 703            # eye lenses 1
1160 tap 708 81             # bar page 2: lips and eye shadow
1200 tap 270 110            # lips
1300 tap 715 682            # lips 1
1340 tap 500 94             # eye shadow
1440 tap 720 663            # eye shadow 1
1480 tap 708 81             # bar page 3: blush and eye lashes
1520 tap 270 94             # blush
1620 tap 720 663            # blush 1
1660 tap 500 108            # eye lashes
1760 tap 715 703            # eye lashes 1
1800 tap 708 81             # bar page 4: earrings and necklace
1840 tap 270 106            # earrings
1940 tap 715 686            # earrings 1
1980 tap 500 110            # necklace
2080 tap 715 679            # necklace 1: the ninth category, the celebration
2150 shot made-up
2200 tap 708 979            # next (708, 1096 in the layer): on to dress-up
2300 shot after-next
