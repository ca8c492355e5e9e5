#!/usr/bin/env python3
"""Generates the rival nickname table, assets/data/nicknames.tsv.

The three computer rivals of a match pose as online players; each gets one
pair (country code, nickname) drawn from this table. The table's shape is
fixed (see check_nicknames.py for every figure); the names themselves are
made up here from small per-country word stocks, so that a run of a country
reads like players from that country.

Output: one pair per line, in table order, `<code>\t<nickname>`, UTF-8, LF,
no header. The generator is deterministic (fixed seed, no set iteration) and
refuses to write a table that fails the checker.

Usage: gen_nicknames.py [OUTPUT]
"""

import collections
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_nicknames as chk  # noqa: E402

SEED = 20240611

# Hand-written entries with a property only a few names have. Each is
# (nickname, [code per occurrence]); a name listed with two codes is one of
# the table's nine repeated texts.
REPEATED = [
    ("ShadowHunter", ["us", "ca"]),
    ("NordicWolf", ["se", "no"]),
    ("Kurt_1071", ["tr", "az"]),
    ("Mehmet34", ["tr", "tr"]),
    ("龙哥666", ["cn", "cn"]),
    ("Rahul_007", ["in", "in"]),
    ("Marco88", ["it", "it"]),
    ("Pablo10", ["es", "es"]),
    ("Max", ["de", "de"]),
]
SPECIAL = [
    # spaces
    ("Ali Kaya", "tr"), ("Big Mike", "us"), ("Jean Luc 75", "fr"),
    ("Lars Erik", "no"), ("Juan Carlos", "es"), ("Raj Kumar 99", "in"),
    ("Omar Said", "eg"),
    # parentheses
    ("Mert(61)", "tr"), ("Sven(Pro)", "se"),
    # accented letters
    ("Noël77", "fr"), ("Hélène.B", "fr"), ("Andrés_10", "es"), ("Lucía", "es"),
    ("Zoë.QC", "ca"),
    # Turkish capitals
    ("KaraŞahin", "tr"), ("DeliÖmer61", "tr"), ("EmreŞen", "tr"),
    ("KaanÖzer_34", "tr"), ("Kral_İZMİR35", "tr"), ("BoraÖzkan", "tr"),
    ("Mr.Özdemir", "tr"), ("KurtŞİMŞEK", "tr"), ("OrxanŞahbaz", "az"),
]

GAMER = ("Shadow Ghost Ninja Sniper Pro Gamer Master Legend Boss King Hunter "
         "Dark Fire Storm Wolf Dragon Night Fox Ace Toxic Rage Frost Blade "
         "Venom Phantom Nova Zero Alpha Omega Turbo Mega Ultra Hyper Crazy "
         "Lucky Silent Smoke Rapid Sky Star Ice Iron Steel Titan Rocket Pixel "
         "Cyber Neo Max Solo Chief Hero Wild Beast Flash Spark Bolt").split()

# Per country: first names, surnames, local words, favourite numbers,
# prefixes. All plain ASCII: the players type their tags on any keyboard.
STOCK = {
    "tr": dict(
        first="Mehmet Ahmet Mustafa Emre Burak Can Cem Deniz Eren Kerem Mert Onur "
              "Serkan Tolga Volkan Yusuf Hakan Kaan Berk Arda Baris Ozan Umut Efe "
              "Ege Alper Cenk Selim Murat Kemal Erkan Sinan Tuna Oguz Furkan Enes "
              "Yasin Emir Batuhan Berkay Elif Zeynep Ayse Esra Merve Busra Selin "
              "Ece Derya Melis Asli Ceren Gizem Irem Damla Sude Defne Ela Hasan "
              "Huseyin Ibrahim Ismail Osman Recep Halil Tuncay Koray Sefa Taha".split(),
        last="Yilmaz Kaya Demir Sahin Celik Yildiz Aydin Arslan Dogan Kilic "
             "Aslan Kurt Ozdemir Polat Korkmaz Erdem Tekin Aksoy Kara Bulut "
             "Keskin Tas Uysal Avci Coskun".split(),
        words="Kral Reis Aslan Kurt Kartal Bozkurt Efsane Usta Hoca Baba Pasa "
              "Yigit Kaplan Simsek Yildiz Kara Deli Cilgin Sultan Bey Aga Kanka "
              "Panter Kobra Kasirga Firtina Ates Buz Gece Golge Tilki Ejder "
              "Timsah Akrep Sahin Atmaca Yavuz Fatih Osmanli Efe Zeybek Dadas "
              "Karadeniz Anadolu Istanbul Ankara Izmir Bursa Trabzon Adana".split(),
        nums="34 06 35 16 61 1907 1905 1903 07 01 42 55 27 1453 1071 53 28 38 26 41".split(),
        pre="Mr Dr Bay Sir The".split(),
    ),
    "az": dict(
        first="Elvin Elnur Orxan Rashad Tural Farid Ilkin Kamran Ramil Samir Vusal "
              "Emin Nihad Ruslan Anar Togrul Aysel Leyla Nigar Gunel Sabina Narmin "
              "Lala Aynur Ulviyya Fuad Javid Murad Namig Rauf Seymur Zaur Aziz "
              "Elshan Ilgar Nurlan Parviz Vugar Aytan Ulker".split(),
        last="Aliyev Mammadov Hasanov Huseynov Guliyev Ismayilov Abbasov Rzayev "
             "Jafarov Karimov Nasirov Orujov Safarov".split(),
        words="Baku Bakili Qarabag Xan Shah Qurd Aslan Sumqayit Ganja Neftchi "
              "Shusha Xazar Odlar Qartal Qaraqush Lenkeran Quba Sheki Karvan "
              "Ulduz Alov Simurq Qafqaz Xalq".split(),
        nums="994 012 050 055 070 1918 051 077 99 10 23".split(),
        pre="Mr Bey The".split(),
    ),
    "ca": dict(
        first="Liam Noah Ethan Logan Owen Tyler Brandon Connor Jacob Olivia Emma "
              "Chloe Maxime Gabriel Felix Samuel Alexis Mathieu Olivier Etienne "
              "Justin Wayne Dylan Nathan Cole Ryan Evan Jack Ava Maya Leah Zoe "
              "Nolan Caleb Brody Kaden Remi Simon".split(),
        last="Tremblay Gagnon Roy Cote Bouchard Gauthier Morin Lavoie Fortin "
             "Smith Brown Wilson Campbell MacDonald Stewart Leblanc".split(),
        words="Maple Moose Hockey Puck Canuck Leaf Beaver Polar Yukon Toronto "
              "Montreal Quebec Timbit Caribou Loon Igloo North Snow Glacier "
              "Husky Lynx Poutine Syrup Blizzard Tundra Rockies Niagara Ottawa "
              "Calgary Halifax".split(),
        nums="99 87 416 514 604 613 1867 403 905 66 91 33".split(),
        pre="Mr The Big Sir Le".split(),
    ),
    "dk": dict(
        first="Mads Rasmus Mikkel Frederik Jonas Kasper Anders Emil Magnus "
              "Christian Mathias Oliver Lukas Nikolaj Soren Jesper Henrik Troels "
              "Ida Freja Sofie Mette Line Camilla Signe Bo Niels Asger Villads "
              "Malthe Esben Karen Laerke Tobias".split(),
        last="Jensen Nielsen Hansen Pedersen Andersen Larsen Rasmussen Madsen "
             "Kristensen Olsen Poulsen Thomsen Holm".split(),
        words="Viking Hygge Dansk Dane Aarhus Odense Viborg Bornholm Rod Pols "
              "Hest Ulv Bjorn Storm Hav Kage Smor Havfrue Kongen Ravn Jarl "
              "Skjold Odin Thor Fyn Jylland Sild".split(),
        nums="45 22 92 10 1992 11 8000 70 88".split(),
        pre="Mr Den Sir The".split(),
    ),
    "eg": dict(
        first="Ahmed Mohamed Mahmoud Mostafa Omar Youssef Karim Amr Hassan Hossam "
              "Tarek Khaled Sherif Ali Islam Ziad Hady Nour Mariam Salma Yasmin "
              "Aya Farida Habiba Menna Mido Hamada Ramy Adham Seif Yehia Basel".split(),
        last="Hassan Ibrahim Mansour Salah Fathy Gamal Nabil Saad Zaki Farouk "
             "Adel Ashraf Hegazy".split(),
        words="Pharaoh Nile Cairo Alex Giza Sphinx Pyramid Masry Ahlawy Zamalek "
              "Falcon Horus Anubis Basha Luxor Aswan Sinai Fox Sakr Asad Nemr "
              "Kahraba Simba Osiris".split(),
        nums="20 010 011 012 015 1882 1911 74 11 7".split(),
        pre="Mr El Abo Captain".split(),
    ),
    "fr": dict(
        first="Lucas Hugo Louis Jules Arthur Nathan Theo Enzo Maxime Antoine "
              "Baptiste Thomas Julien Pierre Nicolas Kevin Romain Camille Manon "
              "Lea Chloe Ines Jade Clara Pauline Quentin Florian Bastien Mathis "
              "Remi Yanis Killian Alexandre".split(),
        last="Martin Bernard Dubois Durand Moreau Laurent Lefebvre Roux Fournier "
             "Girard Mercier Blanc Garnier Faure".split(),
        words="Loup Renard Chat Baguette Croissant Roi Lion Sombre Tonnerre "
              "Dragon Fromage Paris Lyon Marseille Gaulois Coq Bleu Lapin Ours "
              "Aigle Tigre Chevalier Corsaire Mistral Bordeaux Lille Brest "
              "Nantes Toulouse Ninja".split(),
        nums="75 13 33 93 59 98 2018 92 31 44 67 10".split(),
        pre="Mr Le Sir Monsieur The".split(),
    ),
    "de": dict(
        first="Lukas Leon Finn Jonas Paul Felix Tim Jan Niklas Moritz Tobias "
              "Florian Stefan Markus Sebastian Kai Jannik Lena Anna Lea Hannah "
              "Laura Julia Mia Sophie Dennis Marcel Sven Dominik Jens Malte "
              "Lars Timo Nico Hendrik Johanna".split(),
        last="Mueller Schmidt Schneider Fischer Weber Meyer Wagner Becker "
             "Schulz Hoffmann Koch Richter Klein Wolf Neumann".split(),
        words="Wolf Adler Blitz Donner Schatten Jaeger Kaiser Ritter Drache "
              "Fuchs Baer Eisen Sturm Bayern Berlin Hamburg Brezel Wurst Falke "
              "Luchs Hammer Nebel Eule Keiler Koenig Zocker Bremen Koeln Dresden "
              "Leipzig".split(),
        nums="49 1860 04 09 89 030 77 1990 2014 54 11 96".split(),
        pre="Der Herr Mr Sir The".split(),
    ),
    "in": dict(
        first="Rahul Arjun Rohan Aditya Vikram Karan Amit Rohit Sachin Virat Aman "
              "Ankit Deepak Nikhil Pranav Siddharth Varun Priya Neha Pooja Anjali "
              "Sneha Kavya Isha Riya Harsh Yash Kunal Manish Vivek Akash Sahil "
              "Gaurav Tanvi Ishaan".split(),
        last="Sharma Patel Singh Kumar Gupta Verma Reddy Nair Iyer Das Mehta "
             "Joshi Rao Yadav Chopra Malhotra Kapoor Bose".split(),
        words="Desi Tiger Cobra Cricket Raja Sher Shera Bhai Yodha Veer Mumbai "
              "Delhi Chennai Masala Chai Bahubali Garuda Nawab Sultan Baadshah "
              "Pune Kolkata Jaipur Goa Tandoori Bullet Rocky Dabang".split(),
        nums="91 007 18 10 45 786 2011 1983 99 143 7".split(),
        pre="Mr Dr Sir The Don".split(),
    ),
    "es": dict(
        first="Pablo Javier Alejandro Sergio Carlos Diego Alvaro Adrian Marcos "
              "Hugo Mario David Ivan Raul Ruben Iker Daniel Lucia Maria Paula "
              "Laura Sara Carmen Elena Alba Jorge Manu Dani Nacho Pepe Paco Alex "
              "Andrea Irene Nerea Unai Jaime".split(),
        last="Garcia Lopez Martinez Sanchez Perez Gomez Ruiz Hernandez Diaz "
             "Moreno Munoz Alonso Romero Navarro Torres".split(),
        words="Toro Lobo Fuego Oscuro Loco Rey Leon Rayo Sombra Tigre Dragon "
              "Madrid Sevilla Barca Paella Gato Guerrero Zorro Halcon Trueno "
              "Diablo Pirata Bravo Valencia Bilbao Malaga Cadiz Tormenta Jefe "
              "Crack".split(),
        nums="34 10 7 2010 99 1902 1899 28 08 46 9".split(),
        pre="El Don Mr Sir The".split(),
    ),
    "us": dict(
        first="Mike Jake Tyler Josh Kyle Ryan Brandon Chris Matt Austin Dylan "
              "Jordan Justin Cody Hunter Mason Ashley Emily Madison Sarah Jessica "
              "Hannah Taylor Kayla Brian Kevin Zach Tanner Colton Brady Chase "
              "Derek Travis Amber Brittany Logan Jason".split(),
        last="Smith Johnson Williams Jones Miller Davis Wilson Anderson Taylor "
             "Moore Jackson White Harris Clark Lewis Walker".split(),
        words="Eagle Cowboy Ranger Patriot Rebel Sniper Gamer Slayer Reaper "
              "Thunder Blaze Maverick Outlaw Bandit Viper Dallas Texas Vegas "
              "Yankee Freedom Burger Gator Bronco Mustang Hawk Grizzly Cyclone "
              "Tornado Liberty Bigfoot".split(),
        nums="1776 23 24 32 212 305 99 88 13 21 50 360 101 911".split(),
        pre="Mr The Big Lil Sir Dr".split(),
    ),
    "it": dict(
        first="Marco Luca Matteo Alessandro Lorenzo Andrea Francesco Giuseppe "
              "Davide Simone Federico Riccardo Gianluca Stefano Paolo Giulia "
              "Chiara Sofia Francesca Martina Elisa Valentina Sara Antonio "
              "Fabio Daniele Emanuele Filippo Pietro Tommaso Nicolo Salvatore".split(),
        last="Rossi Russo Ferrari Esposito Bianchi Romano Colombo Ricci Marino "
             "Greco Bruno Gallo Conti DeLuca Costa".split(),
        words="Lupo Leone Falco Drago Fulmine Tempesta Ombra Pazzo Re Capo "
              "Pizza Pasta Roma Milano Napoli Torino Forza Bello Gatto Volpe "
              "Aquila Orso Squalo Vesuvio Etna Bomber Mago Campione Gladiatore "
              "Firenze".split(),
        nums="10 39 1899 1927 81 06 02 1908 1897 2006 11 22".split(),
        pre="Il Mr Don Sir The".split(),
    ),
    "se": dict(
        first="Erik Lars Johan Anders Oscar William Lucas Hugo Elias Axel Filip "
              "Viktor Emil Isak Gustav Nils Olof Sven Linnea Elsa Maja Astrid "
              "Ebba Saga Wilma Alva Jonte Pelle Kalle Love Melker Ludvig Albin "
              "Hampus Moa".split(),
        last="Andersson Johansson Karlsson Nilsson Eriksson Larsson Olsson "
             "Persson Svensson Gustafsson Lindberg Lindqvist Berg".split(),
        words="Viking Varg Bjorn Fika Kung Storm Frost Elg Lodjur Skog Sverige "
              "Svensk Stockholm Goteborg Malmo Thor Odin Loke Berserk Uppsala "
              "Norrland Tomte Kanelbulle Snus Vinter Falk Korp Dimma".split(),
        nums="46 08 031 040 94 58 1994 13 85 17".split(),
        pre="Mr Sir Kung The".split(),
    ),
    "no": dict(
        first="Ole Lars Kristian Magnus Henrik Sindre Eirik Haakon Jonas Sander "
              "Mathias Tobias Even Vegard Stian Torstein Ingrid Nora Ingeborg "
              "Sigrid Thea Kari Silje Ida Emma Aksel Jakob Kasper Sondre Vetle "
              "Petter Marius Synne".split(),
        last="Hansen Johansen Olsen Larsen Andersen Pedersen Nilsen Berg Haugen "
             "Hagen Johnsen Dahl Lund Moen".split(),
        words="Troll Fjord Viking Ulv Bjorn Vinter Nord Lyn Torden Ravn Elg Oslo "
              "Bergen Tromso Ski Rein Isbjorn Nordlys Fjell Hav Vind Hval Laks "
              "Trondheim Stavanger Bodo Jotun Draug".split(),
        nums="47 17 1905 22 55 2000 94 1814".split(),
        pre="Mr Sir Herr The".split(),
    ),
    "pt": dict(
        first="Joao Pedro Tiago Rui Nuno Diogo Miguel Rafael Bruno Andre Goncalo "
              "Ricardo Vasco Duarte Tomas Ana Beatriz Mariana Ines Catarina Sofia "
              "Rita Joana Marta Hugo Fabio Filipe Simao Afonso Rodrigo Leonor".split(),
        last="Silva Santos Ferreira Pereira Oliveira Costa Rodrigues Martins "
             "Sousa Fernandes Goncalves Gomes Lopes Marques".split(),
        words="Lobo Touro Fado Galo Tuga Lisboa Porto Braga Dragao Leao Aguia "
              "Bacalhau Surf Mar Sol Escudo Navegador Tubarao Falcao Trovao "
              "Guerreiro Sintra Coimbra Faro Algarve Minho Bravo Pirata".split(),
        nums="351 7 2016 1143 10 24 1904 1906 17 93".split(),
        pre="O Mr Sir Don The".split(),
    ),
}

CN = dict(
    # Family names, given-name characters and whole nickname words.
    family=list("王李张刘陈杨黄赵周吴孙林郭马何高罗郑梁谢宋唐韩冯"),
    given=list("伟芳娜敏静磊强军洋勇杰涛明超霞平刚辉鹏华飞浩宇轩晨阳婷雪琳欣龙凯鑫"),
    words="小龙 大侠 剑客 战神 无敌 王者 风云 孤狼 老虎 熊猫 月光 星辰 天使 霸王 "
          "飞鹰 影子 火龙 冰雪 流星 猎人 小白 阿飞 大神 菜鸟 学霸 逍遥 浪子 清风 "
          "少年 江湖 神枪 龙王 剑圣 狂人 闪电 雷霆 火凤 青龙 白虎 玄武 麒麟 豹子 "
          "小虎 大熊 胖子 老王 小李 阿杰 老铁 北京 上海 成都 杭州 长安 泰山 长城 "
          "天下 无双 一刀 独行 寂寞 快乐 幸运 孤独".split(),
    pre=list("小阿大老"),
    suf=list("哥姐王君侠神"),
    pinyin="Xiao Long Wang Li Zhang Chen Liu Wei Ming Hao Jun Lei Tian Feng Yun "
           "Lin Bo Yang Hui Kai Tao Jie Qiang Fei Hu Xin Yu Chao".split(),
    nums="666 888 520 1314 8 99 168 2008 66 88 6 9 518 123".split(),
)


def weighted_pick(rng, items, weights, k):
    """Exactly k of items, each favoured by its weight (weight 0: never)."""
    keyed = []
    for idx, (item, w) in enumerate(zip(items, weights)):
        if w > 0:
            keyed.append((math.log(rng.random() or 1e-300) / w, idx, item))
    if len(keyed) < k:
        raise RuntimeError("only %d candidates for %d picks" % (len(keyed), k))
    keyed.sort(reverse=True)
    return [item for _, _, item in keyed[:k]]


class Builder:
    """Makes nicknames of a wanted length, case and digit use for one country."""

    def __init__(self, rng, taken):
        self.rng = rng
        self.taken = taken  # case-folded texts already in the table

    def number(self, code):
        r = self.rng
        roll = r.random()
        if code == "cn":
            stock = CN["nums"]
        else:
            stock = STOCK[code]["nums"]
        if roll < 0.45:
            return r.choice(stock)
        if roll < 0.65:
            return str(r.randint(1, 99))
        if roll < 0.85:
            return str(r.randint(1985, 2012))
        if roll < 0.93:
            return r.choice(["0", "00", ""]) + str(r.randint(1, 9))
        return str(r.randint(100, 999))

    def latin_part(self, code):
        s = STOCK[code]
        r = self.rng
        roll = r.random()
        if roll < 0.38:
            return r.choice(s["first"])
        if roll < 0.62:
            return r.choice(s["words"])
        if roll < 0.72:
            return r.choice(s["last"])
        return r.choice(GAMER)

    def latin_core(self, code, length):
        """Letter part of a name, built from one to three stock words."""
        r = self.rng
        s = STOCK[code]
        if length <= 3 and r.random() < 0.7:
            # Short tags: initials or the start of a name.
            kind = r.random()
            if kind < 0.4:
                return r.choice(s["first"])[:length]
            if kind < 0.7:
                return "".join(r.choice(s["first"] + s["last"])[0] for _ in range(length))
            return r.choice(s["words"] + GAMER)[:length]
        style = r.random()
        sep = r.choice(["", "", "", "_", "_", ".", "-"])
        a = self.latin_part(code)
        if style < 0.3:
            return a
        if style < 0.45:
            return r.choice(s["first"]) + sep + r.choice(s["last"])
        if style < 0.55:
            return r.choice(s["pre"]) + r.choice(["", "_", "."]) + self.latin_part(code)
        if style < 0.62:
            return "xX" + r.choice(["", "_"]) + a + r.choice(["", "_"]) + "Xx"
        if style < 0.68:
            return a + r.choice(s["first"] + s["last"])[0]
        if style < 0.72:
            return r.choice(s["first"])[0] + sep + r.choice(s["last"] + s["words"])
        if style < 0.76:
            return a + a[-1] * r.randint(1, 3)
        if style < 0.85:
            return a + sep + self.latin_part(code) + (r.choice(GAMER) if r.random() < 0.15 else "")
        return self.latin_part(code) + sep + r.choice(GAMER)

    def cased(self, core):
        r = self.rng
        roll = r.random()
        if roll < 0.15:
            return core.lower()
        if roll < 0.19 and len(core) <= 8:
            return core.upper()
        return core

    def latin_candidate(self, code, length, digit):
        r = self.rng
        if not digit:
            return self.cased(self.latin_core(code, length))
        if length == 2:
            return self.cased(self.latin_core(code, 1)) + str(r.randint(0, 9))
        num = self.number(code) or str(r.randint(0, 9))
        place = r.random()
        if place < 0.07:
            # Leetspeak: a few letters become digits.
            leet = {"o": "0", "e": "3", "a": "4", "i": "1", "s": "5"}
            core = self.latin_core(code, length)
            out = "".join(leet.get(c, c) if r.random() < 0.6 else c for c in core)
            return out if any(c.isdigit() for c in out) else core
        sep = r.choice(["", "", "", "_", "."]) if place < 0.8 else r.choice(["", "_"])
        if length - len(num) - len(sep) < 1:
            sep = ""
        if length - len(num) < 1:
            num = str(r.randint(0, 9))
        core = self.cased(self.latin_core(code, length - len(num) - len(sep)))
        if place < 0.8:
            return core + sep + num
        if place < 0.9:
            return num + sep + core
        return core + num + r.choice(["x", "X", "_"])[: 1 if r.random() < 0.3 else 0]

    def cn_candidate(self, length, digit):
        r = self.rng
        roll = r.random()
        if roll < 0.25:
            han = r.choice(CN["family"]) + "".join(r.choice(CN["given"]) for _ in range(r.randint(1, 2)))
        elif roll < 0.55:
            han = r.choice(CN["words"])
        elif roll < 0.7:
            han = r.choice(CN["pre"]) + r.choice(CN["given"])
        elif roll < 0.8:
            han = r.choice(CN["given"]) + r.choice(CN["suf"])
        else:
            han = r.choice(CN["words"]) + r.choice(CN["words"] + CN["suf"])
        parts = [han]
        if length - len(han) >= 2 and r.random() < 0.8:
            latin = r.choice(CN["pinyin"] + GAMER)
            if r.random() < 0.3:
                latin = latin + r.choice(["", "_"]) + r.choice(CN["pinyin"])
            if r.random() < 0.2:
                latin = latin.lower()
            sep = r.choice(["", "", "_", "."])
            if r.random() < 0.55:
                parts = [latin, sep, han]
            else:
                parts = [han, sep, latin]
        if digit:
            num = r.choice(CN["nums"]) if r.random() < 0.6 else str(r.randint(1, 2012))
            parts.append(r.choice(["", "", "_"]) + num)
        return "".join(parts)

    def make(self, code, length, capital, digit):
        r = self.rng
        for _ in range(200000):
            if code == "cn":
                name = self.cn_candidate(length, digit)
            else:
                name = self.latin_candidate(code, length, digit)
            if len(name) != length or not name:
                continue
            first = name[0]
            if capital and name.startswith("xX"):
                continue  # "XX_..." reads as shouting, not as the usual frame
            if capital and "a" <= first <= "z":
                name = first.upper() + name[1:]
            elif not capital and "A" <= first <= "Z":
                if name[1:2].isupper() or r.random() < 0.5:
                    name = name.lower()
                else:
                    name = first.lower() + name[1:]
            if chk.is_capital(name[0]) != capital:
                continue
            if any(c.isdigit() for c in name) != digit or name.isdigit():
                continue
            if name[0] in "-." or name[-1] in "-." or "__" in name or "._" in name or "_." in name:
                continue
            key = name.casefold()
            if key in self.taken:
                continue
            self.taken.add(key)
            return name
        raise RuntimeError("no %s nickname of length %d (capital=%s, digit=%s)" % (code, length, capital, digit))


def layout():
    codes = []
    for code, first, last in chk.RUNS:
        codes.extend([code] * (last - first + 1))
    return codes


def place_specials(rng, codes):
    """Index -> hand-written nickname; repeated names land in two different runs when they can."""
    runs_of = collections.defaultdict(list)
    for code, first, last in chk.RUNS:
        runs_of[code].append(list(range(first, last + 1)))
    used = {}

    def free_index(run):
        options = [i for i in run if i not in used]
        return rng.choice(options)

    for name, where in REPEATED:
        for k, code in enumerate(where):
            runs = runs_of[code]
            used[free_index(runs[k % len(runs)])] = name
    for name, code in SPECIAL:
        used[free_index(rng.choice(runs_of[code]))] = name
    for i, name in used.items():
        assert codes[i] in [c for n, cs in REPEATED if n == name for c in cs] + \
            [c for n, c in SPECIAL if n == name]
    return used


def build():
    rng = random.Random(SEED)
    codes = layout()
    fixed = place_specials(rng, codes)
    names = [None] * len(codes)
    for i, name in fixed.items():
        names[i] = name

    open_idx = [i for i in range(len(codes)) if names[i] is None]
    fixed_names = list(fixed.values())

    # Lengths: what the hand-written names leave of each length goes to the
    # rest. Chinese tags run short, so the "cn" entries draw from the short end.
    left = collections.Counter(chk.LENGTH_COUNTS)
    for n in fixed_names:
        left[len(n)] -= 1
    assert all(v >= 0 for v in left.values())
    pool = sorted(l for l, k in left.items() for _ in range(k))
    keyed = sorted(open_idx, key=lambda i: rng.gauss(0, 1) - (1.3 if codes[i] == "cn" else 0.0))
    length = {}
    for i, l in zip(keyed, pool):
        length[i] = l

    # Digits: longer tags more often end in a number.
    digits_left = chk.WITH_DIGIT - sum(1 for n in fixed_names if any(c.isdigit() for c in n))
    # A Chinese tag needs two characters before any number.
    digit_weight = [0.0 if codes[i] == "cn" and length[i] < 3 else 0.35 + 0.06 * min(length[i], 12)
                    for i in open_idx]
    with_digit = set(weighted_pick(rng, open_idx, digit_weight, digits_left))

    # Capitals: Chinese tags mostly start with a character, not a letter; a
    # short Chinese tag has no room for a leading word at all.
    caps_left = chk.CAPITAL_START - sum(1 for n in fixed_names if chk.is_capital(n[0]))

    def cap_weight(i):
        if codes[i] == "cn":
            return 0.0 if length[i] < 5 + (2 if i in with_digit else 0) else 0.25
        return 1.0 if length[i] > 2 else 0.6
    capital = set(weighted_pick(rng, open_idx, [cap_weight(i) for i in open_idx], caps_left))

    taken = set(n.casefold() for n in fixed_names)
    # Keep Turkish-letter names from folding onto a plain entry after the draw
    # replaces their letters.
    for n in fixed_names:
        taken.add(n.replace("İ", "I").replace("Ö", "O").replace("Ş", "S").casefold())
    builder = Builder(rng, taken)
    for i in open_idx:
        names[i] = builder.make(codes[i], length[i], i in capital, i in with_digit)
    return list(zip(codes, names))


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = argv[1] if len(argv) > 1 else os.path.join(here, "..", "..", "assets", "data", "nicknames.tsv")
    entries = build()
    problems = chk.check_entries(entries)
    if problems:
        for line in problems:
            print(line)
        print("table not written")
        return 1
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        for code, name in entries:
            f.write("%s\t%s\n" % (code, name))
    print("wrote %d entries to %s" % (len(entries), os.path.normpath(out)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
