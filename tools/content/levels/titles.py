"""The names of chapters and sections."""

from pictures.catalogue import LANDSCAPES, Landscape

# A chapter passes through several landscapes, so its title names a mood, not a place.
CHAPTER_TITLES = """
First Light, Open Road, Wanderlust, Fair Winds, Daydream, Far Horizon, Golden Hour, Serenity, Wayfarer,
True North, Afterglow, Discovery, Hideaway, Harmony, Stargazer, Footprints, Wildheart, Reverie, Compass Rose,
Solstice, Echoes, Homeward, Radiance, Crossroads, Tranquility, High Spirits, Voyage, Whispers, Evergreen,
Daybreak, Pathfinder, Halcyon, Keepsake, Skyward, Lantern Light, Wonder, Meander, Equinox, Safe Harbor,
Kindling, Odyssey, Silver Lining, Sanctuary, Zephyr, Long Shadows, Marvel, Driftwood, Twilight, Frontier,
Serendipity, Campfire, Overture, Birdsong, Splendor, Hidden Path, Lullaby, Ascent, Mirage, Four Winds,
Jubilee, Solitude, Panorama, Ember, Far and Wide, Enchantment, Milestone, Moonrise, Pilgrimage, Grandeur,
Summit, New Dawn, Uncharted, Tapestry, Trade Winds, Bliss, Heartland, Prelude, Stepping Stones, Aurora,
Sojourn, Gentle Rain, Mosaic, Outpost, Starlight, Escapade, Still Waters, Bounty, Vista, Nocturne, Old Trails,
Renewal, Quest, Sundial, Rhapsody, Cloud Nine, Haven, Threshold, Watercolor, Expedition, Blue Yonder, Cadence,
Gossamer, Landmark, Midsummer, Rambler, Eventide, Treasure, Open Skies, Fable, Tailwind, Repose, Kaleidoscope,
Nomad, Morning Dew, Serenade, Beacon, Elsewhere, Harvest, Shimmer, Winding Way, Legend, Oasis, Interlude,
Skylark, Promise, Distant Bells, Venture, Luminous, Hearthside, Passage, Sunburst, Quiet Hours, Atlas,
Flourish, Moonbeam, Caravan, Delight, Wild Wonder, Sonnet, Meridian, Retreat, Firelight, Getaway, Second Wind,
Idyll, Prism, Trailhead, Lodestar, Springtide, Memento, Soft Breeze, Majesty, Roaming, Velvet Dusk, Ballad,
Lookout, Stardust, Awakening, Far Shores, Solace, Carousel, Journey, Glimmer, Timeless, Paper Boats, Refuge,
Symphony, Northbound, Dreamland, Crescendo, Sunlit Days, Heirloom, Explorer, Hush, Rainsong, Gateway,
Spellbound, Free Spirit, Latitude, Bloom, Nightfall, Postcards, Elation, Hinterland, Amber Glow, Folklore,
Seafarer, Clarity, Windfall, Secret Garden, Anthem, Byways, Celestial, Daylight, Rendezvous, Lucky Star,
Wilderness, Melody, Headway, Iridescence, Storybook, Fresh Air, Pinnacle, Eclipse, Trailblazer, Gratitude,
Evensong, Snapshot, Gallivant, Inspiration, Moondance, Good Tidings, Brilliance, Long Way Round, Wide World,
Infinity, Constellation, Paradise, Triumph, Zenith, Homecoming, Ever After
"""

# For each landscape in turn, five first words and five second words that suit the picture in any pairing.
_SECTION_WORDS = """
pine eagle cedar hawk granite / ridge pass crest trail heights
lighthouse keeper's gull windy beacon / point cape bluff head bay
golden drifting endless amber sunlit / dunes sands trail waves reach
misty silent ancient dewy hushed / pines woods forest path firs
mirror crystal still silver glassy / lake waters shore cove tarn
full silver pale harvest rising / moon glow night light halo
snowy frosted white powder winter / firs slopes trail woods drifts
windmill breezy clover miller's sunny / hill fields lane pasture rise
amber copper blazing gilded burning / summit peaks crown spires crags
palm coral mango tropic balmy / sunset beach shore evening isle
red rusty painted coyote cactus / mesas canyon buttes valley cliffs
autumn russet acorn golden harvest / woods grove leaves path glen
evening quiet angler's dusky sleepy / jetty pier landing waters dock
polar dancing emerald northern arctic / lights skies veil glow ribbons
winter cozy woodsmoke snowbound fireside / cabin lodge hollow retreat haven
violet lilac purple heather lavender / dusk fields hills haze evening
jade dragon cloud hermit's mossy / pillars spires towers cliffs steps
sea salt puffin tidal rugged / stacks rocks cliffs coast crags
hidden palm cool emerald nomad's / oasis spring pool wells refuge
deer fern dappled fawn quiet / glade clearing thicket dell grove
misty lonely heron secret drifting / island isle waters shallows lake
starry ember ranger's midnight firelit / camp rest hollow clearing watch
frozen polar blue drifting arctic / floes sea sound straits bay
balloon lofty floating carefree skylark / valley skies vale downs morning
rosy alpine blushing glowing twilight / peaks range heights slopes ridge
turquoise pearl turtle azure seashell / lagoon reef cove shallows bay
ancient pharaoh's timeless sunbaked royal / pyramids sands stones wonders plain
bamboo panda rustling jade slender / grove garden path shade forest
maple crimson october amber rustic / shore banks inlet lake reflections
moonlit silver midnight dreaming pearly / sea tide waves bay ripples
frosty crisp glittering icy early / sunrise morning dawn daybreak light
tulip spring painted bright blooming / fields rows acres garden carpet
blossom cherry petal april sacred / peak mountain view slopes breeze
dawn morning sailor's gentle rosy / sails harbor tide voyage crossing
stone desert canyon weathered sandstone / arch gate window bridge span
birch silver whispering pale golden / wood grove walk copse trail
deep northern steep viking echoing / fjord inlet narrows sound passage
crescent starlit caravan sleeping indigo / dunes sands desert trail night
snow alpine holly lamplit sleigh / village hamlet rooftops lane valley
cypress olive rolling vineyard sunny / hills road lane slopes country
high thunder silver roaring tumbling / falls cascade gorge torrent waters
twilight distant guiding evening mariner's / beacon light lamp tower watch
savanna acacia giraffe safari blazing / sunset plains horizon sky dusk
firefly enchanted glowing twinkling fairy / hollow glade woods grove dell
lily lotus dragonfly willow tranquil / pond pool waters garden shallows
sky wishing floating paper festival / lanterns lights flames glow embers
glacier icy meltwater frozen crystal / river stream valley bend run
rainbow wildflower daisy buttercup poppy / meadow field valley hills pasture
"""


def chapter_titles() -> list[str]:
    return [" ".join(title.split()).upper() for title in CHAPTER_TITLES.split(",")]


def section_title(landscape: Landscape, visit: int) -> str:
    """A different title on each of 25 visits to the landscape; both words change every time."""
    row = _SECTION_WORDS.strip().splitlines()[LANDSCAPES.index(landscape)]
    firsts, seconds = (half.split() for half in row.upper().split("/"))
    return f"{firsts[visit % len(firsts)]} {seconds[(visit + visit // len(firsts)) % len(seconds)]}"
