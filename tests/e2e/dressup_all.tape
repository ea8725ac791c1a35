# The make-up choices carried into the wardrobe, one item worn in each of its ten categories, done and share, and on
# to the photo booth. The make-up part is makeup_all.tape's (skin tone, hair, earrings and necklace 1 among them);
# its next button brings the wardrobe in through a 1.0 s fade at 2262. Positions are on the canvas, y up: the
# wardrobe's layer is squeezed to 0.8 about y 512, so a layer point y shows at 512 + 0.8 (y - 512). The column
# buttons stand at x 77, y 692, 572, 452 and 332; its arrows at (74, 222) and (74, 802); each panel's second
# thumbnail (item 2: item 1 of four categories is already worn) at x 705 to 720, y 398 to 566; done at (632, 982),
# share at (614, 982), next at (718, 982). A category switch locks input for 1.5 s, a page or an item for 0.5 s; a lock
# that starts while the entry lock (5.5 s after the build, frame 2531) is pending ends with it.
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
2200 tap 708 979            # make-up's next: the wardrobe
2300 tap 710 566            # skin tone 2 (skin tone is open); its 0.5 s lock ends with the entry lock, 5.5 s in
2580 tap 77 572             # hair
2680 tap 710 422            # hair 2
2720 tap 77 452             # necklace
2820 tap 710 510            # necklace 2
2860 tap 77 332             # earrings
2960 tap 710 502            # earrings 2
3000 tap 74 222             # column page 2: dress, shoes, bracelet, mask
3040 tap 77 692             # dress
3140 tap 720 406            # dress 2
3180 tap 77 572             # shoes
3280 tap 710 398            # shoes 2
3320 tap 77 452             # bracelet
3420 tap 710 422            # bracelet 2
3460 tap 77 332             # mask
3560 tap 705 422            # mask 2
3600 tap 74 222             # column page 3: hand object and wings
3640 tap 77 692             # hand object
3740 tap 710 422            # hand object 2
3780 tap 77 572             # wings
3880 tap 710 422            # wings 2: the tenth category, the thank-you line
3940 shot dressed
4000 tap 632 982            # done: the big burst; share comes 0.5 s later
4040 tap 614 982            # share: the capture and the share sheet; input waits 3.5 s
4140 shot shared
4340 tap 718 982            # next: on to the photo booth
4540 shot photo
