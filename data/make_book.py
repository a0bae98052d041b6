#!/usr/bin/env python3
"""Writes data/VivodeRaruvazudu.htm, the sample book page that ships with the reader.

    python3 data/make_book.py            write the page (and check it)
    python3 data/make_book.py --check    only check the page that is on disk
    python3 data/make_book.py --same     only tell whether the page on disk is the one this script makes

Standard library only. The output is the same on every run: all prose comes from
the word lists and sentence patterns below, drawn with seeded random generators.
The chapter titles are read from resources/chapter_titles.txt (written by
resources/art/make_titles.py), so the tree and the page always agree.

Markup conventions the reader's search depends on (it scans the raw page line by
line, comparing exactly and case-sensitively):
  * every section opens with one line holding id="sections" and nothing else;
    the page has 7 + N of them (N chapters) and no other line holds that text;
  * every section has exactly one heading line holding class="Title"; a
    chapter's heading text is exactly its title from the title list;
  * one paragraph per line, each starting with a named anchor,
    <p><a name="c5p3"></a>..., names unique, lower-case letters and digits;
  * windows-1252 bytes, CR LF after every line including the last, no BOM;
  * <script>, </script>, <style> and </style> stand alone on their lines, and
    script lines never put "<" right before a letter, so a script line copied
    into the results page cannot open an element there.

Words planted for search tests (each count is checked below):
  * "quillomantic"  exactly once  (chapter 6)
  * "zephyrine"     exactly twice (History of the Vivodeic Text, chapter 9)
  * "brindlewax"    exactly once  (chapter 4)
  * "RIVER"         upper case in one line (chapter 2); "River" and "river"
                    occur in many sections
  * "Émmaru"        once, with a capital E-acute (chapter 7), to exercise
                    lower-casing outside ASCII
The head of the page (before the first section line) holds the <title>
"The Vivode Raruvazudu" and an empty notice, which the page's script fills for
a section it does not have, so that no search finds the notice's words.
"""

import html
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, os.pardir))
OUT = os.path.join(HERE, "VivodeRaruvazudu.htm")
TITLES_FILE = os.path.join(ROOT, "resources", "chapter_titles.txt")

MARKER = 'id="sections"'
TITLE = 'class="Title"'
RARE_WORDS = {"quillomantic": 1, "zephyrine": 2, "brindlewax": 1}

# ---------------------------------------------------------------------------
# Word lists
# ---------------------------------------------------------------------------

PROPHET = ["Zuvezo", "the prophet", "Zuvezo", "the teacher", "Zuvezo of Vivode"]
PERSON = [
    "Mirrun the potter", "old Tethra", "Oskavel the rope-maker", "the widow Amelka",
    "Bavudi the boatman", "a girl named Selka", "the elder Kadduva", "Halvo the miller",
    "the weaver Renzi", "a shepherd from the hills", "the ferryman Ottrin",
    "a trader from the south", "the scribe Ulvane", "a boy who tended goats",
]
PEOPLE = [
    "the people of Vivode", "the villagers", "the elders", "the lantern bearers",
    "the traders", "the children of the lower town", "the pilgrims", "the fishermen",
    "the women at the well", "his companions",
]
PLACE = [
    "the river", "the old well", "the lower town", "the market square", "the reed beds",
    "the eastern ford", "the salt road", "the orchard wall", "the hill path",
    "the ferry landing", "the riverbank", "the threshing floor",
]
PLACE_NAME = [
    "Tamrisk", "Kallu", "Mer\u00e9van", "the Oduli hills", "the salt flats of Parvas",
    "the ford at Lenn", "the upper villages", "Vivode",
]
TIME = [
    "At dawn", "In the evening", "Before the rains", "On the third day",
    "When the moon was thin", "In the dry season", "Late that night",
    "At the turning of the year", "Some days later", "In those years", "At midday",
]
OBJECT = [
    "a clay lantern", "a bowl of water", "a length of rope", "a handful of millet",
    "a reed pen", "a cedar staff", "a basket of figs", "a folded cloak", "a copper cup",
    "a bundle of letters", "a loaf of barley bread", "a jar of oil",
]
VIRTUE = ["patience", "mercy", "honesty", "courage", "hospitality", "silence",
          "gratitude", "humility", "kindness"]
WATER_ADJ = ["slow", "brown", "swollen", "quiet", "cold", "bright", "low", "green"]

# Sentence patterns for the chapters. {Prophet} is the capitalised form.
NARRATIVE = [
    "{time} {prophet} went down to {place} with {object}, and {people} followed him at a distance.",
    "{Person} asked him why the river runs always toward the sea and never back toward the hills.",
    "He answered that water keeps no grudge against the stone that turns it, and that {virtue} is learned in the same way.",
    "{People} sat in a circle while he spoke, and nobody lit a lantern until he had finished.",
    "The river was {adj} that season, and the reeds along its edge stood taller than a man.",
    "River and well, he said, are two mouths of the same patience; one speaks aloud and the other waits to be asked.",
    "{Person} brought {object} and set it at his feet, but he gave it to the first child who passed.",
    "There was no quarrel in the lower town that week, and the old women said it was because of his words.",
    "He taught them to carry a lantern low, so that it lights the path and not the face of the one who carries it.",
    "{time} a wind came off the hills and the lanterns along {place} went out one by one.",
    "\u201cDo not count the steps to the well,\u201d he told them, \u201ccount the people you meet on the way.\u201d",
    "{Person} remembered these words for many years and repeated them to anyone who would listen.",
    "The traders laughed at first, but by the end of the season they too were drawing water in the old way.",
    "He slept in the house of {person}, who had nothing to offer him but a mat and {object}.",
    "{People} argued about the meaning of this saying until the cocks crowed, and in the morning they went to ask him again.",
    "He would only say that a question carried for a long time becomes lighter than one put down too soon.",
    "The water of the river was {adj} and smelled of cedar and mud, as it always does after the first rains.",
    "{time} he walked along the riverbank without speaking, and the fishermen lifted their nets as he passed.",
    "It is written that he never refused {object} to a stranger, even when the stranger had refused him the same.",
    "{Person} wept when the boat left the landing, though the crossing was short and the water calm.",
    "The elders wrote his words on strips of bark and kept them in a jar beside the well.",
    "When {people} asked for a sign, he pointed to the river and said that it had been speaking all along.",
    "The road to {place_name} was long and dusty, and they rested at every well to share what little they had.",
    "{Prophet} told them that a lantern shared is not a lantern halved, and he lit a second wick from the first to show them.",
    "The children made a game of his sayings, chanting them as they jumped across the irrigation ditches.",
    "No one could say afterwards exactly where he had stood, only that the grass there grew greener the following spring.",
    "{time} {person} came running with news from {place_name}, and the whole town gathered to hear it.",
    "He listened without interrupting, then asked for water and drank slowly before he answered.",
    "The well gave sweet water that year, and the river stayed within its banks through the whole of the flood season.",
    "He said that a promise made beside running water must be kept twice: once for the one who heard it, and once for the River.",
    "{People} carried lanterns down to the water and set them floating, and the current took them past the bend.",
    "The ferry rope creaked in the dark, and somewhere upstream a heron called twice.",
    "He warned them against hoarding, saying that a full jar with a crack in it is emptier than an honest empty one.",
    "{Person} did not understand this at the time, and said so plainly, which pleased him more than agreement would have.",
    "They ate bread and river fish together on the flat stones, and the talk turned to harvests and to distant kin.",
    "By the time the lamps were trimmed the stars had come out over the hills behind Vivode.",
    "He asked them to remember that the river belongs to those who live downstream as much as to those who live beside it.",
    "A merchant offered him silver for a blessing, and he blessed the merchant\u2019s mule instead, to general laughter.",
    "{time} the rain came at last, drumming on the roofs of the lower town and filling every cistern.",
    "The scribes are careful here to note that he did not foretell the rain; he only said that it would not be refused.",
    "{Prophet} spoke of {virtue} as a craft, like rope-making, learned slowly and with sore hands.",
    "Nobody in the crowd had {object}, so he asked them to imagine one, and then to give the imagined thing away.",
    "{Person} kept a small notebook of his sayings, and most of what we know of this season comes from it.",
    "The path along {place} was narrow there, and they walked in single file with the lanterns between them.",
    "He stopped to help {person} mend a fence, and the teaching that day was given over the sound of a mallet.",
    "In the copies from {place_name} this saying is shorter, but the meaning is the same.",
    "{Person} asked whether it was better to be right or to be kind, and he asked in return who had said they were different.",
    "The goats had got into the bean rows again, and the lesson of that morning began with everyone chasing them.",
    "He liked to sit with his back against the warm wall of the mill and watch the wheel turn in the current.",
    "Herons stood in the shallows like old men waiting for a ferry, and he said they were the most patient listeners in Vivode.",
    "{People} brought him their quarrels over boundary stones, and he sent most of them home to settle the matter over supper.",
    "\u201cA lantern does not ask who is walking,\u201d he said, \u201cand neither should the one who carries it.\u201d",
    "That year the river froze at the edges for the first time in living memory, and the children slid on it shrieking.",
    "He would not let anyone call him master, and when {person} did so by accident, he handed over his staff and walked away laughing.",
    "{time} they reached {place_name}, tired and dusty, and were given water before anyone asked their names.",
    "The smell of baking bread drifted down to the landing, and the conversation stopped while everyone considered it.",
    "Among the sayings of this season is one about salt: that it is worth little in a full pot and everything in an empty one.",
    "{Prophet} had a habit of answering a hard question with a small task, such as fetching water or sweeping a floor.",
    "Afterwards {person} said that the task had been the answer, though it took a week to see it.",
    "The river carried the sound of voices a long way on still evenings, and people on the far bank could follow the teaching.",
]

# Patterns for the sections that are not chapters.
FOREWORD = [
    "This book gathers the sayings and journeys of Zuvezo as {people} remembered them.",
    "It was first set down on strips of bark, then on leather, and only much later on paper.",
    "The present translation follows the old order of the chapters, from the opening of the way to the last lantern.",
    "Readers who come to it for the first time may begin anywhere; each chapter can be read on its own.",
    "Those who read it straight through will notice how often the river returns, like a refrain in a long song.",
    "{Prophet} left no writing of his own, and he warned his companions not to make an idol of his words.",
    "The translator has kept the plain speech of the old copies and avoided ornament wherever the text allowed.",
    "Where a word of the old language has no easy equivalent, it is explained in the table at the end of the book.",
    "Names of people and places are given as they are spoken in Vivode today, not as the old scribes spelled them.",
    "Many families in the river towns still read a chapter aloud at the turning of the year.",
    "The sayings are short, but they were meant to be carried for a long time, like {object} on a journey.",
    "This edition is dedicated to everyone who has ever carried a lantern for someone else.",
    "It is offered in the hope that it will be read slowly, in good company, and with a bowl of water close at hand.",
]
INTRODUCTION = [
    "The Vivode Raruvazudu is the oldest book of the river people and the best loved.",
    "Its title means, roughly, the record of what was said by the water, though no single English phrase carries it well.",
    "The book falls into fourteen chapters of unequal length, each named after a place, an event or a saying.",
    "The early chapters follow {prophet} in and around Vivode; the later ones take him along the salt road and into the hills.",
    "Most chapters mix three kinds of writing: short sayings, longer stories, and notes added by the first scribes.",
    "The sayings are the heart of the book, and many of them are still used as proverbs along the river.",
    "The stories are told simply, often with the names of the people who were present, such as {person}.",
    "The scribes\u2019 notes are easy to recognise, because they speak of the prophet in the past and of themselves in the present.",
    "Readers should not expect miracles in the usual sense; the wonders of this book are small and practical.",
    "A well is cleaned, a bridge is mended, a quarrel is settled, a stranger is given a place by the fire.",
    "The river is present in nearly every chapter, sometimes as a road, sometimes as a boundary, and sometimes as a teacher.",
    "Lanterns, too, recur throughout: the lantern bearers of the fourth chapter became a custom that survives today.",
    "The introduction that follows each chapter heading in older editions has been left out here to keep the text uncluttered.",
    "Those who wish to study the history of the text will find a short account of it in a section of its own.",
    "{People} of every generation have found something different in the book, and that is perhaps its greatest gift.",
]
PROPHET_LIFE = [
    "Zuvezo was born in the lower town of Vivode, the youngest son of a rope-maker and a weaver of nets.",
    "As a child he spent more time on the riverbank than in his father\u2019s workshop, watching the boats and the herons.",
    "He learned his letters from the scribe Ulvane, who said of him that he asked better questions than he gave answers.",
    "In his twentieth year a flood carried away half of the lower town, and he spent the season rebuilding houses for strangers.",
    "It was during that season that he first spoke in public, standing on an upturned boat at the ferry landing.",
    "He never claimed to have seen visions; he said only that the river had taught him to listen.",
    "His followers were few at first: {person}, {person}, and a handful of fishermen who liked his plain speech.",
    "He travelled on foot, carrying {object} and little else, and he refused to ride even when he was old.",
    "He was known for long silences, for a dry sense of humour, and for an unusual gentleness with animals.",
    "He married late, a potter named Ilvesa, and they lived in a small house near the old well.",
    "In middle age he walked the salt road to Mer\u00e9van and beyond, and most of the later chapters come from those journeys.",
    "Those who met him remembered his voice, which was low, and his hands, which were always busy with some small task.",
    "The last years of his life were spent in Vivode, teaching in the market square and mending lanterns for his neighbours.",
    "The account of his final evening is given in the last chapter, and the scribes tell it without ornament.",
    "He asked to be remembered not by a tomb but by a well kept clean, and the people of Vivode have honoured that wish.",
    "Even now, when the river is low, the townspeople say that Zuvezo is listening for what they will do about it.",
]
HISTORY = [
    "The earliest witnesses to the text are strips of bark kept in sealed jars beside the well at Tamrisk.",
    "Only a few of these strips survive, and they hold single sayings rather than whole chapters.",
    "The first continuous copy is the Kallu roll, written on leather about two generations after the prophet\u2019s death.",
    "The Kallu roll already has the fourteen chapters in their present order, though some of them are shorter.",
    "Later copies were made in the scriptoria of Mer\u00e9van, where the scribes added notes in the margins.",
    "Some of those notes crept into the text itself, and separating them again has occupied scholars for a long time.",
    "The copyists of the upper villages were careful but slow, and their copies are prized for their accuracy.",
    "The copyists of the river towns worked faster, and their copies are livelier but less reliable.",
    "A damaged copy found under the floor of a mill near the ford at Lenn preserves several sayings found nowhere else.",
    "The first printed edition appeared in Vivode, set by hand in a workshop that also printed almanacs and ferry tickets.",
    "That edition was corrected twice during printing, so copies of it differ in small ways from one another.",
    "Vodiduva based this translation on the printed edition, checking every doubtful passage against the Kallu roll.",
    "The revision by Doduvi brought the spelling of names into line with modern usage and corrected a number of slips.",
    "Readers of the older copies will notice that the river is often called simply \u201cthe water\u201d or \u201cthe road that moves\u201d.",
]
ABOUT_TRANSLATOR = [
    "Vodiduva grew up in a family of ferry keepers on the eastern bank, and learned the old language from her grandmother.",
    "She studied letters in Mer\u00e9van and worked for many years as a copyist of deeds and marriage contracts.",
    "Her translation of the Raruvazudu was begun as a gift for her grandchildren and took her nearly twenty years.",
    "She worked at a table by the window, with the printed edition on one side and her own notebooks on the other.",
    "She preferred short words to long ones and often rewrote a sentence a dozen times to make it sound spoken.",
    "Friends remember her as a patient teacher, a keen gardener and a fierce player of stones and pebbles.",
    "She corresponded with scholars in Kallu and Tamrisk and kept every letter, many of them now in the town archive.",
    "When asked why she had chosen this book, she said that it was the only one she had never grown tired of.",
    "Her first edition was printed in a small run and sold mostly in the market of Vivode on feast days.",
    "Doduvi, her former pupil, revised the translation after her death, with the help of her notebooks.",
    "The revision keeps her wording wherever possible and changes it only where a later copy showed a better reading.",
    "Vodiduva asked that no portrait of her be printed in the book; a drawing of her writing table is kept instead in the town archive.",
    "Her notebooks also hold several hundred proverbs of the eastern bank, which Doduvi hopes to publish separately.",
    "She is buried in the hill cemetery above Vivode, under a plain stone that bears only her name and a small carved lantern.",
]

SAYING = [
    "A well is cleaned by many hands and spoiled by many excuses",
    "Carry the lantern low",
    "The river belongs to those downstream as much as to those beside it",
    "A question carried for a long time becomes lighter",
    "A lantern shared is not a lantern halved",
    "Count the people you meet on the way, not the steps to the well",
    "A bridge is a road that has agreed to have two ends",
    "Salt is worth little in a full pot and everything in an empty one",
]
ORDINAL = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth",
           "ninth", "tenth", "eleventh", "twelfth", "thirteenth", "fourteenth"]

# Filler for the sections about the book: remarks on its chapters and sayings.
COMMENTARY = [
    "The {ordinal} chapter tells how {prophet} spent a season near {place_name}, and it is one of the most often copied.",
    "One saying from the {ordinal} chapter is known to every child in Vivode: \u201c{saying}.\u201d",
    "Readers in {place_name} have always preferred the {ordinal} chapter, perhaps because {person} appears in it.",
    "The old copies agree closely here, and the translator has had little to correct.",
    "It is worth reading the {ordinal} chapter aloud; its sentences were shaped for the ear rather than the eye.",
    "The saying \u201c{saying}\u201d is carved over the door of more than one house on the river.",
    "Some scholars think the {ordinal} chapter was once two chapters, joined by a careless copyist.",
    "Other scholars hold that the roughness of the {ordinal} chapter is original, and that {prophet} simply told the story twice.",
    "Nothing in the book is hurried; even the journeys proceed at walking pace, with stops for water.",
    "The people who appear in these pages are ordinary: {person}, {person}, and many others who are never named.",
    "In the river towns the book is often read in the evening, with a lantern on the table and the shutters open.",
    "A reader who knows the river will recognise many of the places, though some of them have changed their names.",
    "The river itself is never described at length; the book assumes that its readers have stood beside it.",
    "The {ordinal} chapter ends abruptly, and no copy has been found that continues it.",
    "Of the many sayings in the book, \u201c{saying}\u201d is perhaps the one most often misquoted.",
    "Travellers on the salt road still stop at the wells that the book names, and some leave a small offering of bread.",
]

# Filler for the section about the translator.
TRANSLATOR_FILL = [
    "Her notebooks show how often she returned to a single word, sometimes over several years.",
    "She kept a list of the words she could not translate, and it grew shorter only very slowly.",
    "For the {ordinal} chapter alone she filled three notebooks with drafts and corrections.",
    "Visitors found her at her table early in the morning, with a pot of mint tea and the windows open to the river.",
    "She often walked to {place_name} to ask an old reader how a passage was spoken there.",
    "She said that the hardest sentences to translate were the simplest ones, such as \u201c{saying}.\u201d",
    "Doduvi remembers that she read every finished page aloud before she would call it done.",
    "She disliked grand words and crossed out \u201cbehold\u201d wherever an earlier translator had put it.",
    "Her letters are full of small news: the price of lamp oil, the height of the river, a neighbour\u2019s new goat.",
    "She taught reading to the ferry keepers\u2019 children for many winters and never asked for payment.",
    "Her own favourite among the chapters was the {ordinal}, which she said she understood better every year.",
    "She was not a quick worker, and she said so without embarrassment.",
    "When a page would not come right she went out to her garden and weeded until it did.",
]

CHAPTERS = [
    {   # 1
        "summary": "Zuvezo speaks for the first time at the ferry landing of Vivode, after the great flood, and the first companions gather around him.",
        "motifs": [
            "The flood had left a line of grey mud on every wall of the lower town, as high as a man\u2019s shoulder.",
            "He stood on an upturned boat at the ferry landing and began to speak, quietly at first, so that people had to come close to hear.",
            "\u201cThe way does not open in front of you,\u201d he said, \u201cit opens behind you, when you look back and see that you have walked.\u201d",
            "Bavudi the boatman was the first to sit down and listen, and he did not go back to his boat until nightfall.",
            "That evening they rebuilt the wall of the widow Amelka\u2019s yard, and this is counted as the first deed of the way.",
        ],
    },
    {   # 2
        "summary": "The parable of the reed that bends in the current and does not break, and the stone by the ford that bears a single carved word.",
        "motifs": [
            "A reed, he said, does not argue with the river; it bends, and when the flood is gone it is standing where it stood.",
            "An oak that argues with the river is found in the sea the following spring.",
            "At the ford there was a flat stone that bore one word, RIVER, cut deep in the old letters, and no one knew who had carved it.",
            "He sat beside that stone for a whole afternoon and would not say what he was thinking about.",
            "The reed cutters of the lower town still recite this chapter when they begin the harvest of the reed beds.",
        ],
    },
    {   # 3
        "summary": "The well at Tamrisk has turned bitter, and the villagers blame one another; Zuvezo asks them to clean it together.",
        "motifs": [
            "The well at Tamrisk had turned bitter in the spring, and every family said that another family had spoiled it.",
            "He asked for a rope, a bucket and one volunteer from each house, and he went down into the well himself first.",
            "At the bottom they found nothing wicked, only the silt of many careless years and a drowned lantern.",
            "By the third day the water ran clear and sweet, and the families who had quarrelled drew it side by side.",
            "\u201cA well is cleaned by many hands,\u201d he said, \u201cand spoiled by many excuses.\u201d",
        ],
    },
    {   # 4
        "once": "The first lanterns were plain clay bowls with a floating wick, their lids sealed with brindlewax against the wind.",
        "summary": "The custom of the lantern bearers begins: on dark nights, people walk the river path with lanterns for those who must travel.",
        "motifs": [
            "On moonless nights the river path was dangerous, and more than one traveller had slipped into the water there.",
            "He asked for volunteers to stand along the path with lanterns until the last traveller had passed.",
            "The lantern bearers were not to speak to the travellers, only to light the way and let them go by.",
            "To this day the lantern bearers of Vivode keep that custom, and they are chosen by lot at the turning of the year.",
        ],
    },
    {   # 5
        "summary": "A night of storm and vigil in the Oduli hills, when seven fires are lit on seven hilltops so that the lost shepherds can find their way.",
        "motifs": [
            "The storm caught the shepherds high in the Oduli hills, and by nightfall seven of them had not come down.",
            "He sent seven companions to seven hilltops, each with dry wood and a flint, and told them to keep the fires burning until dawn.",
            "The rain put out the third fire twice, and twice {person} rebuilt it under a cloak.",
            "One by one the shepherds came down toward the fires, soaked and frightened but alive.",
            "The seventh shepherd came in at dawn, carrying a lamb that had been born in the storm.",
        ],
    },
    {   # 6
        "once": "The ferryman called it a quillomantic hour, when every reed along the bank seemed to be writing on the water.",
        "summary": "The ferryman Ottrin asks why a man should carry others across the river all his life and never cross it himself; the answer is given in the middle of the current.",
        "motifs": [
            "Ottrin the ferryman had carried travellers across the river for forty years and had never once stepped onto the far bank.",
            "\u201cWhy should I carry others,\u201d he asked, \u201cif I am never to arrive anywhere myself?\u201d",
            "Zuvezo asked to be taken across, and in the middle of the current he asked Ottrin to stop the ferry.",
            "\u201cHere,\u201d said the prophet, \u201cis where you have always been, and it is the best place on the river.\u201d",
        ],
    },
    {   # 7
        "summary": "The long walk down the salt road to the market town of Mer\u00e9van, with its inns, its quarrels and its unexpected kindnesses.",
        "motifs": [
            "The salt road ran for nine days between the river and Mer\u00e9van, and there were wells on it only every second day.",
            "At the inn at \u00c9mmaru the innkeeper refused them a room, and they slept in the stable with the salt merchants\u2019 mules.",
            "In the morning the innkeeper\u2019s daughter brought them bread, and would not take the coin they offered.",
            "The market of Mer\u00e9van was louder than anything the companions had heard, and Selka held on to his sleeve the whole day.",
            "He spent most of his time in Mer\u00e9van listening to the traders, and said afterwards that he had learned more than he had taught.",
        ],
    },
    {   # 8
        "summary": "A field of stones outside Kallu, where no tree would grow, becomes an orchard after a season of patient work.",
        "motifs": [
            "Outside Kallu there was a field so full of stones that the farmers called it the orchard of stones, in mockery.",
            "He began to clear it alone, carrying one stone at a time to the edge of the field and setting it in a low wall.",
            "After a week {person} joined him, and after a month half of Kallu was carrying stones.",
            "They planted fig and almond trees along the new walls, and watered them from the river by hand.",
            "The orchard still stands, and the stones of its walls are said to be the same ones he carried.",
        ],
    },
    {   # 9
        "once": "Zuvezo listened all morning, and a zephyrine breeze from the river kept the flies away while the elders talked.",
        "summary": "The elders of Vivode meet to decide how the river water shall be shared between the upper and lower towns, and Zuvezo is asked for his counsel.",
        "motifs": [
            "The elders met under the great fig tree, as they did whenever a quarrel could not be settled in the market.",
            "The upper town wanted more water for its fields; the lower town said that the mills would stop if they took it.",
            "When at last he spoke, he asked each elder to describe the other town\u2019s need before describing his own.",
            "The agreement they reached that day is still read aloud at every meeting of the elders.",
        ],
    },
    {   # 10
        "summary": "In the year of the great drought the river shrinks to a stream; the people of Vivode learn to share the last wells.",
        "motifs": [
            "In the drought year no rain fell for eleven months, and the river shrank until a child could wade across it.",
            "The fish died in the shallows, and the smell of them hung over the lower town for weeks.",
            "He asked that every well in Vivode be opened to every household, whatever its owner thought of his neighbours.",
            "Those with deep wells grumbled, but they opened their gates, and no one in Vivode died of thirst that year.",
            "When the rains came at last, {people} went down to the river and stood in it, laughing, until they were soaked.",
        ],
    },
    {   # 11
        "summary": "The villages on both sides of the gorge above Lenn build a bridge of ropes together, and learn that a bridge needs two banks.",
        "motifs": [
            "Above the ford at Lenn the river runs through a narrow gorge, and the villages on either side had not spoken for a generation.",
            "He crossed the gorge the long way, by the ford, and spent a month going from one village to the other with messages.",
            "Oskavel the rope-maker twisted the first cable, and the women of both villages plaited the lighter ropes.",
            "On the day the bridge was finished, the two headmen met in the middle and neither would step off first.",
            "\u201cA bridge,\u201d he said, \u201cis a road that has agreed to have two ends.\u201d",
        ],
    },
    {   # 12
        "summary": "The weavers of Kallu keep the old sayings in the patterns of their cloth; Zuvezo learns to read a blanket.",
        "motifs": [
            "The weavers of Kallu had no writing, but they kept the sayings of their grandmothers in the patterns of their cloth.",
            "A zigzag border meant the river; a row of small squares meant wells; a single red thread meant a promise.",
            "The weaver Renzi taught him to read a wedding blanket, and he laughed aloud at one of the sayings woven into it.",
            "He asked them to weave one of his own sayings, and they refused politely, saying that it was too new.",
            "Twenty years later a Kallu blanket with his saying about lanterns was given to his widow.",
        ],
    },
    {   # 13
        "summary": "After many years on the road Zuvezo returns to Vivode, older and slower, and finds that the town has changed and has not.",
        "motifs": [
            "He came back to Vivode in the autumn, walking slowly, with a stick in one hand and a lantern in the other.",
            "The ferry landing had been rebuilt in stone, and Bavudi\u2019s grandson now worked the boat.",
            "Children he did not know recited his sayings to him, some of them wrongly, and he did not correct them.",
            "He went first to the old well, drank from it, and said that the water was as good as he remembered.",
            "That winter he taught in the market square every morning and mended lanterns every afternoon.",
        ],
    },
    {   # 14
        "summary": "The last evening of Zuvezo's life, the lantern floated on the river, and the words he left with his companions.",
        "motifs": [
            "On his last evening he asked to be carried down to the river, and his companions carried him on a door taken from its hinges.",
            "He asked for a lantern, lit it himself, and set it on the water with hands that shook a little.",
            "\u201cDo not follow it,\u201d he said, \u201cit knows the way better than you do, and you have work to do here.\u201d",
            "They watched the lantern drift past the bend, and when they looked back at him he had gone quiet.",
            "The people of Vivode still float one lantern on the river on that evening every year, and nobody follows it.",
        ],
    },
]

# Glossary meanings (English side of the table). The transliterated terms are
# made up from the syllables below.
GLOSSARY_MEANINGS = [
    "river", "well", "lantern", "ferry", "reed", "rope", "salt", "bread", "water jar",
    "threshing floor", "elder", "stranger", "guest", "promise", "mercy", "patience",
    "road", "bridge", "orchard", "fig tree", "almond", "millet", "barley", "flood",
    "drought", "heron", "lamb", "shepherd", "weaver", "loom", "blanket", "scribe",
    "bark strip", "sealed jar", "margin note", "saying", "story", "teacher", "companion",
    "market", "inn", "stable", "mule", "ford", "gorge", "hilltop", "fire", "flint",
    "wick", "oil", "evening", "dawn", "the turning of the year", "feast day", "widow",
    "child", "household", "gate", "cistern", "rain", "storm", "silence", "gratitude",
    "humility", "courage", "honesty", "kindness", "journey", "return", "farewell",
]
SYLLABLES_FIRST = ["qa", "ru", "vi", "do", "za", "mi", "lo", "tha", "sur", "neb",
                   "hal", "ir", "ba", "sha", "dar", "wen", "ka", "ul", "maz", "fen"]
SYLLABLES_MORE = ["ra", "zu", "di", "va", "ne", "lo", "ki", "mar", "sel", "\u00e2n",
                  "\u00fbr", "is", "ad", "ud", "\u2019a", "em", "tal", "bi", "o", "ha"]

# ---------------------------------------------------------------------------
# Prose
# ---------------------------------------------------------------------------


def capital(text):
    return text[:1].upper() + text[1:]


def fill(pattern, rng):
    """Fills the {slots} of one sentence pattern with words drawn from rng."""
    person = lambda: rng.choice(PERSON)
    people = lambda: rng.choice(PEOPLE)
    prophet = lambda: rng.choice(PROPHET)
    slots = {
        "time": lambda: rng.choice(TIME),
        "prophet": prophet,
        "Prophet": lambda: capital(prophet()),
        "person": person,
        "Person": lambda: capital(person()),
        "people": people,
        "People": lambda: capital(people()),
        "place": lambda: rng.choice(PLACE),
        "place_name": lambda: rng.choice(PLACE_NAME),
        "object": lambda: rng.choice(OBJECT),
        "virtue": lambda: rng.choice(VIRTUE),
        "adj": lambda: rng.choice(WATER_ADJ),
        "saying": lambda: rng.choice(SAYING),
        "ordinal": lambda: rng.choice(ORDINAL),
    }
    return re.sub(r"\{(\w+)\}", lambda m: slots[m.group(1)](), pattern)


class Deck:
    """Draws patterns in shuffled rounds, so no pattern repeats within a round."""

    def __init__(self, items, rng, ordered=False):
        self.items = list(items)
        self.rng = rng
        self.ordered = ordered
        self.pile = []

    def draw(self):
        if not self.pile:
            self.pile = list(reversed(self.items))
            if not self.ordered:
                self.rng.shuffle(self.pile)
        return self.pile.pop()


def paragraphs(rng, decks, count, low, high, lead=None):
    """Makes `count` paragraphs of roughly low..high words.

    `decks` is a list of (Deck, weight); each sentence comes from one deck
    chosen by weight. `lead`, if given, is a Deck whose patterns open
    paragraphs spread evenly over the section, each pattern once.
    """
    result = []
    weights = [w for _, w in decks]
    lead_at = set()
    if lead is not None:
        lead_at = {i * count // len(lead.items) for i in range(len(lead.items))}
    for index in range(count):
        target = rng.randint(low, high)
        sentences = []
        words = 0
        if lead is not None and index in lead_at:
            sentences.append(fill(lead.draw(), rng))
            words += len(sentences[-1].split())
        used = set()
        while words < target and len(used) < 40:
            deck = rng.choices([d for d, _ in decks], weights)[0]
            pattern = deck.draw()
            if pattern in used:
                continue
            used.add(pattern)
            sentence = fill(pattern, rng)
            if words + len(sentence.split()) > high + 15 and words >= low:
                break
            sentences.append(sentence)
            words += len(sentence.split())
        result.append(" ".join(sentences))
    return result


def section_text(rng, essay, filler):
    """One paragraph per sentence of `essay`, in its order, each filled out from `filler`."""
    lead = Deck(essay, rng, ordered=True)
    return paragraphs(rng, [(Deck(filler, rng), 1)], len(essay), 70, 110, lead=lead)


# ---------------------------------------------------------------------------
# Page
# ---------------------------------------------------------------------------

STYLE = r"""
html {
  background: #efe7d6;
}
body {
  font-family: "DejaVu Serif", Georgia, "Times New Roman", serif;
  font-size: 18px;
  line-height: 1.65;
  color: #2e2a24;
  background: #fffdf6;
  max-width: 40em;
  margin: 0 auto;
  padding: 2.5em 2.5em 5em;
  box-shadow: 0 0 18px rgba(80, 60, 30, 0.18);
}
h1.Title, h2.Title {
  font-weight: normal;
  color: #4a3116;
  text-align: center;
  margin: 0.6em 0 1.2em;
}
h1.Title {
  font-size: 2.2em;
  letter-spacing: 0.03em;
}
h2.Title {
  font-size: 1.6em;
  border-bottom: 1px solid #d8c9a8;
  padding-bottom: 0.3em;
}
p {
  margin: 0 0 1em;
  text-align: justify;
  hyphens: auto;
}
p.byline {
  text-align: center;
  font-style: italic;
  color: #6b5a44;
}
p.motto {
  text-align: center;
  font-size: 1.15em;
  margin: 2em 0;
}
p.entry b {
  color: #4a3116;
}
table.glossary {
  width: 100%;
  border-collapse: collapse;
  margin: 1em 0 2em;
}
table.glossary th, table.glossary td {
  text-align: left;
  padding: 0.35em 0.6em;
  border-bottom: 1px solid #e4d9c2;
  vertical-align: top;
}
table.glossary th {
  border-bottom: 2px solid #b9a57e;
}
table.glossary td.term {
  font-style: italic;
  width: 40%;
}
#notice {
  display: none;
  margin: 3em 0;
  padding: 1em 1.2em;
  border: 1px solid #c9a86a;
  background: #fff6dd;
  text-align: center;
}
@media print {
  html, body {
    background: #fff;
  }
  body {
    max-width: none;
    padding: 0;
    box-shadow: none;
    font-size: 12pt;
  }
}
"""

# The page's own script. It must not hold the marker or title texts itself,
# and must not put "<" right before a letter (see the module comment).
SCRIPT = r"""
(function () {
  'use strict';

  function queryValue(name) {
    var pairs = String(window.location.search || '').replace(/^\?/, '').split('&');
    for (var i = 0; i < pairs.length; i++) {
      var eq = pairs[i].indexOf('=');
      var key = eq === -1 ? pairs[i] : pairs[i].substring(0, eq);
      if (key === name) {
        var value = eq === -1 ? '' : pairs[i].substring(eq + 1);
        try { value = decodeURIComponent(value); } catch (e) { }
        return value.replace(/^\s+|\s+$/g, '');
      }
    }
    return null;
  }

  var all = document.querySelectorAll('[id=sections]');
  var notice = document.getElementById('notice');
  var shown; // undefined until the first section is chosen

  // The page's own address without its query is the base of its relative addresses. Left to the address, the
  // base would change with every section shown (a new query), and the engine walks every link of the page when
  // its base changes: in a page of tens of MB that is most of the time a section takes to show.
  if (document.head && !document.querySelector('base')) {
    var base = document.createElement('base');
    base.href = String(window.location.href).split('#')[0].split('?')[0];
    document.head.insertBefore(base, document.head.firstChild);
  }
  // A link to a paragraph of the page ("#c3p12") stays in the section shown, as it did against the address.
  document.addEventListener('click', function (event) {
    var link = event.target && event.target.closest ? event.target.closest('a[href^="#"]') : null;
    if (!link || event.defaultPrevented || event.button !== 0) { return; }
    event.preventDefault();
    window.history.pushState(null, '', String(window.location.search) + link.getAttribute('href'));
    scrollToAnchor();
  });

  // Shows the section the address's query names, or the notice when the page has no such section.
  function showAsked() {
    var asked = queryValue('section');
    var wanted = asked === null ? 0 : (/^-?\d+$/.test(asked) ? parseInt(asked, 10) : NaN);
    var before = shown;
    shown = wanted >= 0 && wanted < all.length ? wanted : null;
    if (before === undefined) {
      for (var i = 0; i < all.length; i++) { all[i].style.display = i === shown ? 'block' : 'none'; }
    } else {
      // Only the two sections that change: a large page has thousands.
      if (before !== null) { all[before].style.display = 'none'; }
      if (shown !== null) { all[shown].style.display = 'block'; }
    }
    if (notice) {
      // Written here, not in the page's text, so that a search of the book never finds it.
      notice.textContent = shown === null ? 'This section is not part of the book.' : '';
      notice.style.display = shown === null ? 'block' : 'none';
    }
    window.shownSection = shown;
    window.shownSectionElement = shown === null ? null : all[shown];
  }

  function scrollToAnchor() {
    var name = String(window.location.hash || '').replace(/^#/, '');
    try { name = decodeURIComponent(name); } catch (e) { }
    var target = name ? document.getElementsByName(name)[0] : null;
    if (target && target.scrollIntoView) { target.scrollIntoView(true); }
    return !!target;
  }

  // Goes where the address asks: its offset, else its anchor, else the top.
  function goToAsked() {
    var offset = queryValue('bookmark');
    if (offset !== null && /^-?\d+(\.\d+)?$/.test(offset)) {
      window.scrollTo(0, Number(offset));
    } else if (shown === null || !scrollToAnchor()) {
      window.scrollTo(0, 0);
    }
  }

  showAsked();
  window.vivodeReady = false;

  var finished = false;
  function finish() {
    if (finished) { return; }
    finished = true;
    try {
      goToAsked();
      if (queryValue('print') === '1') { window.print(); }
    } finally {
      window.vivodeReady = true;
    }
  }

  function afterLayout() {
    // A frame may never come while the view is hidden: the timer is the fallback.
    if (window.requestAnimationFrame) {
      window.requestAnimationFrame(function () { window.setTimeout(finish, 0); });
    }
    window.setTimeout(finish, 250);
  }

  // Another section of this page without loading it again: the address (query and fragment) becomes a new
  // entry of the history, so that a reload, Back and Forward see it as if it had been loaded.
  window.vivodeShowSection = function (search, hash) {
    window.history.pushState(null, '', String(search) + String(hash || ''));
    showAsked();
    goToAsked();
    return window.shownSection;
  };
  window.addEventListener('popstate', function () {
    showAsked();
    goToAsked();
  });
  window.addEventListener('hashchange', scrollToAnchor);
  if (document.readyState === 'complete') { afterLayout(); } else { window.addEventListener('load', afterLayout); }
})();
"""


def esc(text):
    return html.escape(text, quote=False)


class Page:
    def __init__(self):
        self.lines = []
        self.section = -1
        self.para = 0

    def add(self, line):
        self.lines.append(line)

    def open_section(self, heading, level=2):
        if self.section >= 0:
            self.add("</div>")
        self.section += 1
        self.para = 0
        self.add('<div id="sections" class="section">')
        self.add('<h%d class="Title">%s</h%d>' % (level, esc(heading), level))

    def anchor(self):
        self.para += 1
        return '<a name="c%dp%d"></a>' % (self.section, self.para)

    def paragraph(self, text, css=None, raw=False):
        body = text if raw else esc(text)
        tag = '<p class="%s">' % css if css else "<p>"
        self.add("%s%s%s</p>" % (tag, self.anchor(), body))


def read_titles():
    with open(TITLES_FILE, "rb") as f:
        data = f.read()
    text = data.split(b"\x00", 1)[0].decode("cp1252")
    return text.split("\r\n")


def build(titles):
    if len(titles) != len(CHAPTERS):
        raise SystemExit("the title list has %d titles, the book has %d chapters"
                         % (len(titles), len(CHAPTERS)))
    page = Page()
    page.add("<!DOCTYPE html>")
    page.add('<html lang="en">')
    page.add("<head>")
    page.add('<meta charset="windows-1252">')
    page.add('<meta name="viewport" content="width=device-width, initial-scale=1">')
    page.add("<title>The Vivode Raruvazudu</title>")
    page.add("<style>")
    page.lines.extend(STYLE.strip("\n").split("\n"))
    page.add("</style>")
    page.add("</head>")
    page.add("<body>")
    page.add('<div id="notice"></div>')

    # 0: the opening of the book
    rng = random.Random(100)
    page.open_section("The Vivode Raruvazudu", level=1)
    page.paragraph("Vodiduva (Revised by Doduvi)", css="byline")
    page.paragraph("\u00abWalk softly by the water, for it remembers every step.\u00bb", css="motto")
    page.paragraph("A Foreword", css="byline")
    for text in section_text(rng, FOREWORD, COMMENTARY):
        page.paragraph(text)
    page.paragraph("\u2014 Doduvi, in Vivode, at the turning of the year", css="byline")

    # 1: Introduction
    rng = random.Random(101)
    page.open_section("Introduction")
    for text in section_text(rng, INTRODUCTION, COMMENTARY):
        page.paragraph(text)

    # 2: Prophet Zuvezo
    rng = random.Random(102)
    page.open_section("Prophet Zuvezo")
    for text in section_text(rng, PROPHET_LIFE, NARRATIVE):
        page.paragraph(text)

    # 3: History of the Vivodeic Text
    rng = random.Random(103)
    page.open_section("History of the Vivodeic Text")
    texts = section_text(rng, HISTORY, COMMENTARY)
    texts[6] += (" One scribe of Mer\u00e9van wrote in a margin that the old ink had a zephyrine lightness,"
                 " as if the words had been breathed onto the leather rather than written.")
    for text in texts:
        page.paragraph(text)

    # 4: Chapters (overview)
    rng = random.Random(104)
    page.open_section("Chapters")
    page.paragraph("The book has %d chapters. Each is listed here with a short account of what it tells;"
                   " choose a chapter in the contents to read it." % len(titles))
    for number, (title, chapter) in enumerate(zip(titles, CHAPTERS), start=1):
        extra = paragraphs(rng, [(Deck(NARRATIVE, rng), 1)], 1, 40, 60)[0]
        page.paragraph("<b>%s</b> \u2014 %s %s" % (esc(title), esc(chapter["summary"]), esc(extra)),
                       css="entry", raw=True)
    page.paragraph("The chapters are of unequal length, and the scribes did not always agree where one"
                   " ended and the next began; the divisions used here are those of the printed edition.")

    # 5 .. 4+N: the chapters
    for number, (title, chapter) in enumerate(zip(titles, CHAPTERS), start=1):
        rng = random.Random(1000 + number)
        page.open_section(title)
        lead = Deck(chapter["motifs"], rng)
        texts = paragraphs(rng, [(Deck(NARRATIVE, rng), 1)], rng.randint(28, 34), 60, 115, lead=lead)
        if "once" in chapter:
            texts[3] += " " + chapter["once"]
        for text in texts:
            page.paragraph(text)

    # 5+N: Arabic, English Equivalents
    rng = random.Random(105)
    page.open_section("Arabic, English Equivalents")
    page.paragraph("The old language of the river towns is written today in Arabic letters. The words below"
                   " are given in a simple transliteration, with the English word used for them in this"
                   " translation. Long vowels are marked with a circumflex.")
    page.paragraph("Where one old word has several English equivalents, the commonest is given first."
                   " Readers who wish to hear the words spoken will find that every family in Vivode"
                   " pronounces them a little differently.")
    page.add('<table class="glossary">')
    page.add("<tr><th>Transliteration</th><th>English</th></tr>")
    glossary = {}
    for meaning in GLOSSARY_MEANINGS:
        while True:
            term = rng.choice(SYLLABLES_FIRST) + "".join(
                rng.choice(SYLLABLES_MORE) for _ in range(rng.randint(1, 2)))
            if term not in glossary:
                glossary[term] = meaning
                break
    for term in sorted(glossary):
        page.add('<tr><td class="term">%s%s</td><td>%s</td></tr>' % (page.anchor(), esc(term), esc(glossary[term])))
    page.add("</table>")
    page.paragraph("Terms that occur only once in the book are not listed; they are explained where they occur.")

    # 6+N: About Vodiduva
    rng = random.Random(106)
    page.open_section("About Vodiduva")
    for text in section_text(rng, ABOUT_TRANSLATOR, TRANSLATOR_FILL):
        page.paragraph(text)
    page.add("</div>")

    page.add("<script>")
    page.lines.extend(SCRIPT.strip("\n").split("\n"))
    page.add("</script>")
    page.add("</body>")
    page.add("</html>")
    return "".join(line + "\r\n" for line in page.lines).encode("cp1252")


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------


def check(data, titles):
    """Asserts the conventions of the page; returns a few facts for the report."""
    problems = []

    def expect(ok, what):
        if not ok:
            problems.append(what)

    expect(not data.startswith(b"\xef\xbb\xbf"), "starts with a byte order mark")
    expect(data.endswith(b"\r\n"), "last line does not end in CR LF")
    expect(data.count(b"\n") == data.count(b"\r\n"), "a line feed without carriage return")
    expect(data.count(b"\r") == data.count(b"\r\n"), "a carriage return without line feed")
    text = data.decode("cp1252")
    lines = text.split("\r\n")[:-1]
    n = len(titles)

    markers = [i for i, line in enumerate(lines) if MARKER in line]
    expect(len(markers) == 7 + n, "%d section lines, expected %d" % (len(markers), 7 + n))
    for i in markers:
        expect(lines[i] == '<div id="sections" class="section">', "section line %d holds more" % (i + 1))

    # Every section has exactly one title line; the chapter titles match the list.
    headings = []
    for k, start in enumerate(markers):
        end = markers[k + 1] if k + 1 < len(markers) else len(lines)
        found = [lines[j] for j in range(start + 1, end) if TITLE in lines[j]]
        expect(len(found) == 1, "section %d has %d title lines" % (k, len(found)))
        if found:
            m = re.fullmatch(r'<h[12] class="Title">(.*)</h[12]>', found[0])
            expect(m is not None, "odd title line in section %d" % k)
            headings.append(html.unescape(m.group(1)) if m else "")
    before = [line for line in lines[:markers[0]] if TITLE in line] if markers else []
    expect(not before, "title line before the first section")
    fixed = ["The Vivode Raruvazudu", "Introduction", "Prophet Zuvezo", "History of the Vivodeic Text",
             "Chapters"] + list(titles) + ["Arabic, English Equivalents", "About Vodiduva"]
    expect(headings == fixed, "headings differ from the expected order")

    names = re.findall(r'<a name="([^"]*)"></a>', text)
    expect(len(names) == len(set(names)), "anchor names are not unique")
    expect(all(re.fullmatch(r"[a-z0-9]+", name) for name in names), "anchor name with other characters")
    for line in lines:
        if line.startswith("<p"):
            expect(re.match(r'<p( class="\w+")?><a name="[a-z0-9]+"></a>', line) is not None,
                   "paragraph without leading anchor: " + line[:40])

    script_start = lines.index("<script>")
    script_end = lines.index("</script>")
    for line in lines[script_start + 1:script_end]:
        expect(re.search(r"<[A-Za-z/!]", line) is None, "script line could open an element: " + line)
    for line in lines:
        if "<script" in line or "</script" in line or "<style" in line or "</style" in line:
            expect(line in ("<script>", "</script>", "<style>", "</style>"), "tag not alone: " + line)

    lower = text.lower()
    for word, count in RARE_WORDS.items():
        expect(lower.count(word) == count, "%s occurs %d times" % (word, lower.count(word)))
    expect(sum(1 for line in lines if "RIVER" in line) == 1, "RIVER is not in exactly one line")
    expect(text.count("\u00c9mmaru") == 1 and "\u00e9mmaru" not in text, "\u00c9mmaru is not there once")
    expect(re.search(r"https?:|//[a-z]|@import|url\(", lower) is None, "a remote reference")

    river_sections = {}
    section = -1
    river_lines = 0
    for line in lines:
        if MARKER in line:
            section += 1
            continue
        if "river" in line.lower():
            river_lines += 1
            river_sections[section] = river_sections.get(section, 0) + 1

    expect(len(river_sections) >= 15, "river occurs in only %d sections" % len(river_sections))

    with open(TITLES_FILE, "rb") as f:
        raw = f.read()
    expect(raw.endswith(b"\x00\x00") and not raw.endswith(b"\x00\x00\x00"), "title list does not end in two NULs")
    expect(not raw.rstrip(b"\x00").endswith(b"\r\n"), "CR LF after the last title")
    expect(raw.count(b"\r\n") == n - 1 and raw.count(b"\n") == n - 1, "title list line ends")

    if problems:
        raise SystemExit("VivodeRaruvazudu.htm: " + "; ".join(problems))
    return {
        "bytes": len(data),
        "lines": len(lines),
        "sections": len(markers),
        "paragraph anchors": len(names),
        "lines with 'river' (any case)": river_lines,
        "... per section": river_sections,
        "lines with 'River'": sum(1 for line in lines if "River" in line),
        "lines with 'RIVER'": sum(1 for line in lines if "RIVER" in line),
    }


def main(argv):
    titles = read_titles()
    if "--same" in argv[1:]:
        with open(OUT, "rb") as f:
            if f.read() != build(titles):
                print("%s is not what data/make_book.py makes: run it and commit the page" % OUT)
                return 1
        return 0
    if "--check" not in argv[1:]:
        data = build(titles)
        with open(OUT, "wb") as f:
            f.write(data)
    with open(OUT, "rb") as f:
        facts = check(f.read(), titles)
    for key, value in facts.items():
        print("%s: %s" % (key, value))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
