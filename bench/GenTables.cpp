/*
 * Keeps the constant word lists and place tables that the benchmark generator draws from, and
 * hands each one out as a std::span over a static-duration array, so callers get a view and not a
 * copy. Places refer to their region by an index from the unnamed enum, and that enum must follow
 * kRegions row for row. Because all North American places come before all European ones, PickPlace
 * can choose a continent by index range alone. Sentence and title tables carry $ placeholders that
 * GenText::Compose fills in, while the other lists are written out as they stand.
 */
#include "GenTables.h"

#include <array>

namespace kx::gen {

namespace {

// Region indexes used by the place table below.
enum : std::uint16_t {
  // Each enumerator is the position of its row in kRegions, so OH is 0 and FR is 28. Adding a
  // region here without adding its row at the same spot in kRegions moves every later place onto
  // the wrong region.
  OH,
  MA,
  NY,
  PA,
  CT,
  IL,
  MI,
  IN,
  WI,
  VT,
  NH,
  VA,
  KY,
  IA,
  MO,
  MD, // United States
  ON,
  QC,
  NS,
  NB, // Canada
  // DE_ is 20, the first region that is not North American. The static_assert on kFirstEuropean
  // compares place regions against it, so European regions must stay at or after it and North
  // American ones before it.
  DE_,
  EN,
  IE,
  SC,
  NL,
  NO,
  CH,
  SE,
  FR // Europe
};

// Each row holds the full name, the code, the older abbreviation, the country and the
// northAmerican flag. European rows leave the code and abbreviation empty because
// GenText::PutPlace sends only northAmerican regions to the writer that prints them. Rows 0 to 19
// are flagged true and rows 20 to 28 false, which matches the DE_ boundary.
constexpr GenRegion kRegions[] = {
    {"Ohio", "OH", "O.", "USA", true},
    {"Massachusetts", "MA", "Mass.", "USA", true},
    {"New York", "NY", "N.Y.", "USA", true},
    {"Pennsylvania", "PA", "Penna.", "USA", true},
    {"Connecticut", "CT", "Conn.", "USA", true},
    {"Illinois", "IL", "Ill.", "USA", true},
    {"Michigan", "MI", "Mich.", "USA", true},
    {"Indiana", "IN", "Ind.", "USA", true},
    {"Wisconsin", "WI", "Wis.", "USA", true},
    {"Vermont", "VT", "Vt.", "USA", true},
    {"New Hampshire", "NH", "N.H.", "USA", true},
    {"Virginia", "VA", "Va.", "USA", true},
    {"Kentucky", "KY", "Ky.", "USA", true},
    {"Iowa", "IA", "Ia.", "USA", true},
    {"Missouri", "MO", "Mo.", "USA", true},
    {"Maryland", "MD", "Md.", "USA", true},
    {"Ontario", "ON", "Ont.", "Canada", true},
    {"Quebec", "QC", "Que.", "Canada", true},
    {"Nova Scotia", "NS", "N.S.", "Canada", true},
    {"New Brunswick", "NB", "N.B.", "Canada", true},
    {"Germany", "", "", "Germany", false},
    {"England", "", "", "England", false},
    {"Ireland", "", "", "Ireland", false},
    {"Scotland", "", "", "Scotland", false},
    {"Netherlands", "", "", "Netherlands", false},
    {"Norway", "", "", "Norway", false},
    {"Switzerland", "", "", "Switzerland", false},
    {"Sweden", "", "", "Sweden", false},
    {"France", "", "", "France", false},
};

// Each row holds a city, a county and a region index from the enum above. Some city names recur
// under different counties: Springfield three times, Lancaster and Norwich twice each. A $C
// placeholder prints only the city, so two different places can produce the same town name in a
// text. There are 70 North American rows (0 to 69) followed by 17 European rows (70 to 86).
constexpr GenPlace kPlaces[] = {
    {"Cincinnati", "Hamilton", OH},
    {"Dayton", "Montgomery", OH},
    {"Columbus", "Franklin", OH},
    {"Cleveland", "Cuyahoga", OH},
    {"Toledo", "Lucas", OH},
    {"Marietta", "Washington", OH},
    {"Chillicothe", "Ross", OH},
    {"Zanesville", "Muskingum", OH},
    {"Canton", "Stark", OH},
    {"Lancaster", "Fairfield", OH},
    {"Akron", "Summit", OH},
    {"Springfield", "Clark", OH},
    {"Boston", "Suffolk", MA},
    {"Worcester", "Worcester", MA},
    {"Springfield", "Hampden", MA},
    {"Lowell", "Middlesex", MA},
    {"Salem", "Essex", MA},
    {"Plymouth", "Plymouth", MA},
    {"Pittsfield", "Berkshire", MA},
    {"Northampton", "Hampshire", MA},
    {"Buffalo", "Erie", NY},
    {"Rochester", "Monroe", NY},
    {"Albany", "Albany", NY},
    {"Syracuse", "Onondaga", NY},
    {"Utica", "Oneida", NY},
    {"Poughkeepsie", "Dutchess", NY},
    {"Brooklyn", "Kings", NY},
    {"Ithaca", "Tompkins", NY},
    {"Philadelphia", "Philadelphia", PA},
    {"Pittsburgh", "Allegheny", PA},
    {"Lancaster", "Lancaster", PA},
    {"Reading", "Berks", PA},
    {"Erie", "Erie", PA},
    {"Hartford", "Hartford", CT},
    {"New Haven", "New Haven", CT},
    {"Norwich", "New London", CT},
    {"Chicago", "Cook", IL},
    {"Springfield", "Sangamon", IL},
    {"Peoria", "Peoria", IL},
    {"Detroit", "Wayne", MI},
    {"Grand Rapids", "Kent", MI},
    {"Ann Arbor", "Washtenaw", MI},
    {"Fort Wayne", "Allen", IN},
    {"Indianapolis", "Marion", IN},
    {"Richmond", "Wayne", IN},
    {"Milwaukee", "Milwaukee", WI},
    {"Madison", "Dane", WI},
    {"Burlington", "Chittenden", VT},
    {"Rutland", "Rutland", VT},
    {"Concord", "Merrimack", NH},
    {"Portsmouth", "Rockingham", NH},
    {"Winchester", "Frederick", VA},
    {"Lexington", "Fayette", KY},
    {"Louisville", "Jefferson", KY},
    {"Dubuque", "Dubuque", IA},
    {"St. Louis", "St. Louis", MO},
    {"Baltimore", "Baltimore", MD},
    {"Toronto", "York", ON},
    {"Kingston", "Frontenac", ON},
    {"Hamilton", "Wentworth", ON},
    {"London", "Middlesex", ON},
    {"Ottawa", "Carleton", ON},
    {"Berlin", "Waterloo", ON},
    {"Guelph", "Wellington", ON},
    {"Brockville", "Leeds", ON},
    {"Montreal", "Hochelaga", QC},
    {"Sherbrooke", "Sherbrooke", QC},
    {"Halifax", "Halifax", NS},
    {"Lunenburg", "Lunenburg", NS},
    {"Saint John", "Saint John", NB},
    // Europe (keep last; FirstEuropeanPlace() counts on it)
    {"Bremen", "Bremen", DE_},
    {"Darmstadt", "Hessen", DE_},
    {"Stuttgart", "Wuerttemberg", DE_},
    {"Hamburg", "Hamburg", DE_},
    {"Osnabrueck", "Hannover", DE_},
    {"Leeds", "Yorkshire", EN},
    {"Norwich", "Norfolk", EN},
    {"Bristol", "Gloucestershire", EN},
    {"Cork", "County Cork", IE},
    {"Galway", "County Galway", IE},
    {"Inverness", "Inverness-shire", SC},
    {"Glasgow", "Lanarkshire", SC},
    {"Groningen", "Groningen", NL},
    {"Bergen", "Hordaland", NO},
    {"Bern", "Bern", CH},
    {"Vaxjo", "Smaland", SE},
    {"Strasbourg", "Alsace", FR},
};

// Equals the number of North American rows in kPlaces. It is not computed, so adding or removing a
// North American place means changing this value by hand.
constexpr std::uint16_t kFirstEuropean = 70;
// Looks only at the boundary pair: row 70 must be European and row 69 North American. Rows further
// from the boundary are not checked by this assertion.
static_assert(kPlaces[kFirstEuropean].region >= DE_ && kPlaces[kFirstEuropean - 1].region < DE_);

// 60 male given names, mixing English, Scottish, German, Dutch and Scandinavian forms.
constexpr const char* kMale[] = {
    "John",     "William",   "James",   "George",   "Charles",   "Thomas", "Henry",     "Joseph",
    "Samuel",   "David",     "Robert",  "Edward",   "Frederick", "Walter", "Albert",    "Harry",
    "Frank",    "Arthur",    "Daniel",  "Benjamin", "Jacob",     "Isaac",  "Nathaniel", "Elijah",
    "Andrew",   "Peter",     "Michael", "Patrick",  "Hugh",      "Angus",  "Duncan",    "Johann",
    "Heinrich", "Friedrich", "Wilhelm", "Karl",     "Georg",     "Ludwig", "August",    "Hermann",
    "Jan",      "Pieter",    "Lars",    "Ole",      "Hans",      "Ezra",   "Amos",      "Levi",
    "Silas",    "Harold",    "Herbert", "Ernest",   "Clarence",  "Howard", "Ralph",     "Eugene",
    "Raymond",  "Donald",    "Richard", "Kenneth",
};

// 60 female given names, the same size as the male list.
constexpr const char* kFemale[] = {
    "Mary",   "Elizabeth", "Sarah",     "Margaret",   "Anna",      "Catherine",  "Hannah",
    "Jane",   "Martha",    "Susan",     "Emma",       "Ellen",     "Alice",      "Clara",
    "Lydia",  "Abigail",   "Rebecca",   "Esther",     "Ruth",      "Louisa",     "Harriet",
    "Eliza",  "Julia",     "Caroline",  "Emily",      "Charlotte", "Frances",    "Ida",
    "Bertha", "Minnie",    "Florence",  "Edith",      "Mabel",     "Ethel",      "Grace",
    "Helen",  "Dorothy",   "Mildred",   "Margaretha", "Katharina", "Wilhelmina", "Christina",
    "Maria",  "Johanna",   "Elisabeth", "Bridget",    "Nora",      "Agnes",      "Isabella",
    "Janet",  "Marion",    "Ingrid",    "Karin",      "Sophia",    "Amelia",     "Lucy",
    "Rachel", "Phoebe",    "Betsey",    "Nancy",
};

// 20 nicknames in one list, not split by sex.
constexpr const char* kNicknames[] = {
    "Bill",  "Jack", "Ned",   "Fritz",  "Hank", "Bud",  "Sandy",  "Kate",   "Polly", "Molly",
    "Betsy", "Nell", "Sadie", "Tillie", "Gus",  "Will", "Lizzie", "Hattie", "Jim",   "Sam",
};

// Surnames of English, Scottish, Irish, German, Dutch, Scandinavian and French forms. Some, such
// as Van Buren, Ten Eyck and O'Brien, contain a blank or an apostrophe, so any text built from
// them carries those characters.
constexpr const char* kSurnames[] = {
    "Smith",     "Johnson",    "Brown",      "Miller",      "Davis",    "Wilson",    "Taylor",
    "Clark",     "Hall",       "Allen",      "Young",       "King",     "Wright",    "Baker",
    "Parker",    "Adams",      "Nelson",     "Hill",        "Campbell", "Mitchell",  "Roberts",
    "Carter",    "Phillips",   "Evans",      "Turner",      "Collins",  "Stewart",   "Morris",
    "Rogers",    "Reed",       "Cook",       "Morgan",      "Bell",     "Murphy",    "Bailey",
    "Cooper",    "Richardson", "Cox",        "Howard",      "Ward",     "Peterson",  "Gray",
    "James",     "Watson",     "Brooks",     "Kelly",       "Sanders",  "Price",     "Bennett",
    "Wood",      "Barnes",     "Ross",       "Henderson",   "Coleman",  "Jenkins",   "Perry",
    "Powell",    "Long",       "Patterson",  "Hughes",      "Washburn", "Whitcomb",  "Sutton",
    "Tanner",    "Putnam",     "Lyman",      "Chamberlain", "Hoyt",     "Stoddard",  "Bigelow",
    "Hoffmann",  "Schneider",  "Fischer",    "Weber",       "Meyer",    "Wagner",    "Becker",
    "Schulz",    "Koch",       "Richter",    "Klein",       "Wolf",     "Schroeder", "Neumann",
    "Braun",     "Zimmermann", "Krueger",    "Hartmann",    "Lange",    "Werner",    "Krause",
    "Lehmann",   "Kessler",    "Brandt",     "Vogel",       "Fuchs",    "Baumann",   "Engel",
    "Keller",    "Frank",      "McAllister", "MacLeod",     "Fraser",   "MacDonald", "Grant",
    "Murray",    "Robertson",  "Ferguson",   "Cameron",     "Douglas",  "Doyle",     "Ryan",
    "O'Brien",   "Sullivan",   "Walsh",      "Byrne",       "Kennedy",  "Quinn",     "Van Buren",
    "Van Dyke",  "DeWitt",     "Ten Eyck",   "Larsen",      "Olsen",    "Hansen",    "Nilsson",
    "Lindqvist", "Dubois",     "Lavoie",     "Gagnon",      "Tremblay", "Bouchard",  "Fournier",
    "Pelletier", "Holmes",     "Fletcher",   "Webster",     "Chandler", "Prescott",  "Whitney",
    "Foster",    "Gardner",    "Sherman",    "Hubbard",     "Kimball",  "Dwight",    "Pratt",
    "Ripley",    "Sargent",    "Thayer",     "Sawyer",
};

// 50 occupations. Near-duplicates such as Teacher and Schoolteacher, or Housekeeper and Keeping
// house, are separate entries, so both writings can appear.
constexpr const char* kOccupations[] = {
    "Farmer",
    "Farm laborer",
    "Carpenter",
    "Blacksmith",
    "Cooper",
    "Shoemaker",
    "Cabinetmaker",
    "Merchant",
    "Grocer",
    "Clerk",
    "Teacher",
    "Schoolteacher",
    "Minister",
    "Physician",
    "Lawyer",
    "Miller",
    "Tanner",
    "Mason",
    "Printer",
    "Machinist",
    "Railroad engineer",
    "Brakeman",
    "Teamster",
    "Sailor",
    "Ship carpenter",
    "Weaver",
    "Dressmaker",
    "Milliner",
    "Seamstress",
    "Housekeeper",
    "Keeping house",
    "Domestic servant",
    "Baker",
    "Butcher",
    "Brewer",
    "Tailor",
    "Saddler",
    "Wheelwright",
    "Innkeeper",
    "Bookkeeper",
    "Nurse",
    "Photographer",
    "Surveyor",
    "Harness maker",
    "Cigar maker",
    "Mill hand",
    "Coal miner",
    "Lumberman",
    "Druggist",
    "Insurance agent",
};

// 15 cemetery names.
constexpr const char* kCemeteries[] = {
    "Oak Hill Cemetery",     "Evergreen Cemetery",   "St. Mary's Cemetery",   "Riverside Cemetery",
    "Union Cemetery",        "Mount Hope Cemetery",  "Old Burying Ground",    "Lutheran Churchyard",
    "Woodland Cemetery",     "Maple Grove Cemetery", "Holy Cross Cemetery",   "Pine Hill Cemetery",
    "Spring Grove Cemetery", "Forest Lawn Cemetery", "St. John's Churchyard",
};

// 10 church names.
constexpr const char* kChurches[] = {
    "First Congregational Church", "St. Paul's Lutheran Church", "St. Patrick's Church",
    "First Presbyterian Church",   "Trinity Episcopal Church",   "St. John's Evangelical Church",
    "Methodist Episcopal Church",  "First Baptist Church",       "St. Andrew's Church",
    "Reformed Dutch Church",
};

// 15 causes of death.
constexpr const char* kCauses[] = {
    "Consumption",   "Pneumonia", "Typhoid fever", "Cholera",       "Diphtheria",
    "Scarlet fever", "Old age",   "Apoplexy",      "Heart failure", "Accident",
    "Childbirth",    "Influenza", "Dropsy",        "Cancer",        "Measles",
};

// 8 complete rank-and-unit strings, each returned as a single value.
constexpr const char* kUnits[] = {
    "Private, Company B, 7th Ohio Volunteer Infantry",
    "Corporal, Company F, 21st Massachusetts Infantry",
    "Private, Company K, 44th New York Infantry",
    "Sergeant, 3rd Pennsylvania Cavalry",
    "Private, Company A, 147th Infantry",
    "Seaman, United States Navy",
    "Private, 2nd Canadian Infantry Battalion",
    "Lieutenant, 15th Connecticut Infantry",
};

// Three-letter upper-case month codes in calendar order, as GEDCOM dates spell them. GenText picks
// one at random and caps the day at 28, so any entry gives a real date.
constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                   "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// 12 kinds of record.
constexpr const char* kRecordTypes[] = {
    "Marriage Records",      "Probate Records", "Deed Books",
    "Birth Register",        "Death Register",  "Church Records",
    "Cemetery Inscriptions", "Tax Lists",       "Naturalization Records",
    "Court Minutes",         "Land Records",    "Guardianship Papers",
};

// 10 repository names.
constexpr const char* kRepositories[] = {
    "County Probate Court", "State Archives",
    "National Archives",    "Public Library, Local History Room",
    "Historical Society",   "Family History Library",
    "Archives of Ontario",  "Diocesan Archives",
    "Town Clerk's Office",  "University Library, Special Collections",
};

// 4 phrases returned through Programs().
constexpr const char* kPrograms[] = {"an older family file", "a cousin's research file",
                                     "a web family tree", "a 1998 disk from the family"};

// 4 extensions, written without a leading dot.
constexpr const char* kExtensions[] = {"jpg", "png", "tif", "pdf"};

// Templates for GenText::Note. Compose replaces $S with the subject's surname, $G with the given
// name, $Y with the year and $C with the city of its place. A $ followed by any other character is
// kept as written.
constexpr const char* kNoteSentences[] = {
    "Family tradition says the $S family came over from the old country in a sailing ship.",
    "Listed in the census of $Y at $C with the rest of the household.",
    "The $S farm stood on the road north of $C until it was sold in $Y.",
    "$G could read and write; the marriage record is signed in a clear hand.",
    "Baptized at home because of illness; the entry was added to the church book later.",
    "Further research is needed: no record of this person has been found after $Y.",
    "The surname is written $S in most records and without the last letter in a few.",
    "Served as a witness at several weddings in $C.",
    "A letter dated $Y mentions that $G had moved west to find work.",
    "The gravestone gives the age in years, months and days, which fits the birth date above.",
    "Church members remembered $G as a generous neighbour and a fine singer.",
    "Census ages for $G are inconsistent by two or three years.",
    "The $Y city directory of $C lists the family at the same address for ten years.",
    "Probate papers name all surviving children and the widow.",
    "Possibly the same person as the $G $S who enlisted in $Y; not proven.",
};

// These are written out as TEXT lines without going through Compose, so a $ placeholder added here
// would appear literally in the file.
constexpr const char* kCitationTexts[] = {
    "Married by the Rev. Mr. Lyman, in the presence of the families.",
    "Born at the family home; father a farmer of this town.",
    "Died of a lingering illness, aged about seventy years.",
    "Entry is faded; the day of the month is hard to read.",
    "Household of seven, all born in the same state.",
    "Will names wife and children, and leaves the homestead to the eldest son.",
};

// Composed with Compose just like the note sentences. The Family Bible title is listed twice, so
// it holds two of the seven entries.
constexpr const char* kInlineTitles[] = {
    "Family Bible of the $S family",      "Letter from $G $S, $Y",
    "Recollections of $G $S, written $Y", "Gravestone inscription, $C",
    "Newspaper clipping, $C, $Y",         "Notes of an interview with $G $S",
    "Family Bible of the $S family",
};

} // namespace

// Each accessor returns a span over a static-duration array, so the view stays valid for the whole
// run. The element count comes from the array type itself, with no size kept alongside.
std::span<const GenRegion> Regions() {
  return kRegions;
}
// An index into this span is a place number, the value GenText::Place, PutPlace and
// TextSubject::place use to look up Places()[place].
std::span<const GenPlace> Places() {
  return kPlaces;
}
// Returns 70. Place indexes below it are North American, and those from it up to Places().size() -
// 1 are European.
std::uint16_t FirstEuropeanPlace() {
  return kFirstEuropean;
}

// Chooses the continent first and then a place within it, so the European share comes from the
// Chance call alone and not from the 17-to-70 ratio of rows.
std::uint16_t PickPlace(GenRandom& rng, unsigned europeanPerMille) {
  if (rng.Chance(europeanPerMille)) {
    // std::size(kPlaces) - kFirstEuropean is 87 - 70 = 17. The draw from Below(17) is offset by
    // 70, so the result falls in 70 to 86 provided Below(n) stays under n.
    return static_cast<std::uint16_t>(kFirstEuropean +
                                      rng.Below(std::size(kPlaces) - kFirstEuropean));
  }
  // Below(70) keeps the result among the North American rows, indexes 0 to 69.
  return static_cast<std::uint16_t>(rng.Below(kFirstEuropean));
}
std::span<const char* const> MaleGivenNames() {
  return kMale;
}
std::span<const char* const> FemaleGivenNames() {
  return kFemale;
}
std::span<const char* const> Nicknames() {
  return kNicknames;
}
std::span<const char* const> Surnames() {
  return kSurnames;
}
std::span<const char* const> Occupations() {
  return kOccupations;
}
std::span<const char* const> Cemeteries() {
  return kCemeteries;
}
std::span<const char* const> Churches() {
  return kChurches;
}
std::span<const char* const> CausesOfDeath() {
  return kCauses;
}
std::span<const char* const> MilitaryUnits() {
  return kUnits;
}
// Same order as kMonths, with JAN first.
std::span<const char* const> Months() {
  return kMonths;
}
std::span<const char* const> RecordTypes() {
  return kRecordTypes;
}
std::span<const char* const> Repositories() {
  return kRepositories;
}
std::span<const char* const> Programs() {
  return kPrograms;
}
std::span<const char* const> FileExtensions() {
  return kExtensions;
}
std::span<const char* const> NoteSentences() {
  return kNoteSentences;
}
std::span<const char* const> CitationTexts() {
  return kCitationTexts;
}
// Returns the templates that GenText::InlineCitation composes into the value of a SOUR line.
std::span<const char* const> InlineSourceTitles() {
  return kInlineTitles;
}

} // namespace kx::gen
