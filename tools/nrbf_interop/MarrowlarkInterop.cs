// The game's save record as the .NET binary formatter reads and writes it,
// for checking the game's own reader and writer against the real formatter.
//
//   mcs -out:Marrowlark.exe MarrowlarkInterop.cs     (the assembly is "Marrowlark, Version=1.0.0.0")
//   mono Marrowlark.exe read FILE.dat                print the record as JSON
//   mono Marrowlark.exe write FILE.dat < in.json     write the record from JSON
//   mono Marrowlark.exe sample-large                 print a large record as JSON
//
// The JSON is the form `marrowlark save dump` prints: one line, the ten
// members in order, null for an absent member, non-ASCII characters escaped.

using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class UserData
{
    public Dictionary<string, int> categoryPoints;
    public Dictionary<string, List<string>> categoryRewards;
    public List<string> categoriesUnlocked;
    public List<string> singleQuestionsCompleted;
    public Dictionary<string, List<string>> categoryQuestionsAsked;
    public int? credits;
    public int? diamonds;
    public int? showRatePopupCounter;
    public bool? supported;
    public bool? firstOpen;
}

// Reads a UserData class from whatever library a file names.
sealed class AnyLibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "UserData" || typeName.EndsWith(".UserData")) return typeof(UserData);
        return null;  // everything else as the formatter would bind it
    }
}

static class Json
{
    // ---- writing ----

    public static string Write(UserData d)
    {
        var s = new StringBuilder("{");
        Member(s, "categoryPoints", d.categoryPoints == null ? null : (Action)(() => IntMap(s, d.categoryPoints)));
        s.Append(',');
        Member(s, "categoryRewards", d.categoryRewards == null ? null : (Action)(() => ListMap(s, d.categoryRewards)));
        s.Append(',');
        Member(s, "categoriesUnlocked", d.categoriesUnlocked == null ? null : (Action)(() => List(s, d.categoriesUnlocked)));
        s.Append(',');
        Member(s, "singleQuestionsCompleted",
               d.singleQuestionsCompleted == null ? null : (Action)(() => List(s, d.singleQuestionsCompleted)));
        s.Append(',');
        Member(s, "categoryQuestionsAsked",
               d.categoryQuestionsAsked == null ? null : (Action)(() => ListMap(s, d.categoryQuestionsAsked)));
        s.Append(',');
        Member(s, "credits", d.credits == null ? null : (Action)(() => s.Append(d.credits.Value)));
        s.Append(',');
        Member(s, "diamonds", d.diamonds == null ? null : (Action)(() => s.Append(d.diamonds.Value)));
        s.Append(',');
        Member(s, "showRatePopupCounter",
               d.showRatePopupCounter == null ? null : (Action)(() => s.Append(d.showRatePopupCounter.Value)));
        s.Append(',');
        Member(s, "supported", d.supported == null ? null : (Action)(() => s.Append(d.supported.Value ? "true" : "false")));
        s.Append(',');
        Member(s, "firstOpen", d.firstOpen == null ? null : (Action)(() => s.Append(d.firstOpen.Value ? "true" : "false")));
        return s.Append('}').ToString();
    }

    static void Member(StringBuilder s, string name, Action value)
    {
        Text(s, name);
        s.Append(':');
        if (value == null) s.Append("null"); else value();
    }

    static void IntMap(StringBuilder s, Dictionary<string, int> map)
    {
        s.Append('{');
        bool first = true;
        foreach (var e in map)
        {
            if (!first) s.Append(',');
            first = false;
            Text(s, e.Key);
            s.Append(':').Append(e.Value);
        }
        s.Append('}');
    }

    static void ListMap(StringBuilder s, Dictionary<string, List<string>> map)
    {
        s.Append('{');
        bool first = true;
        foreach (var e in map)
        {
            if (!first) s.Append(',');
            first = false;
            Text(s, e.Key);
            s.Append(':');
            List(s, e.Value);
        }
        s.Append('}');
    }

    static void List(StringBuilder s, List<string> items)
    {
        s.Append('[');
        for (int i = 0; i < items.Count; i++)
        {
            if (i > 0) s.Append(',');
            Text(s, items[i]);
        }
        s.Append(']');
    }

    static void Text(StringBuilder s, string text)
    {
        s.Append('"');
        foreach (char c in text)
        {
            switch (c)
            {
                case '"': s.Append("\\\""); break;
                case '\\': s.Append("\\\\"); break;
                case '\b': s.Append("\\b"); break;
                case '\f': s.Append("\\f"); break;
                case '\n': s.Append("\\n"); break;
                case '\r': s.Append("\\r"); break;
                case '\t': s.Append("\\t"); break;
                default:
                    if (c < 0x20 || c >= 0x7F) s.Append("\\u").Append(((int)c).ToString("x4"));
                    else s.Append(c);
                    break;
            }
        }
        s.Append('"');
    }

    // ---- reading ----

    public static UserData Read(string text)
    {
        var p = new Parser(text);
        var members = p.Value() as List<KeyValuePair<string, object>>;
        p.End();
        if (members == null) throw new FormatException("a save record is a JSON object");
        var d = new UserData();
        foreach (var m in members)
        {
            object v = m.Value;
            switch (m.Key)
            {
                case "categoryPoints": d.categoryPoints = v == null ? null : ToIntMap(v); break;
                case "categoryRewards": d.categoryRewards = v == null ? null : ToListMap(v); break;
                case "categoriesUnlocked": d.categoriesUnlocked = v == null ? null : ToList(v); break;
                case "singleQuestionsCompleted": d.singleQuestionsCompleted = v == null ? null : ToList(v); break;
                case "categoryQuestionsAsked": d.categoryQuestionsAsked = v == null ? null : ToListMap(v); break;
                case "credits": d.credits = v == null ? (int?)null : checked((int)(long)v); break;
                case "diamonds": d.diamonds = v == null ? (int?)null : checked((int)(long)v); break;
                case "showRatePopupCounter": d.showRatePopupCounter = v == null ? (int?)null : checked((int)(long)v); break;
                case "supported": d.supported = v == null ? (bool?)null : (bool)v; break;
                case "firstOpen": d.firstOpen = v == null ? (bool?)null : (bool)v; break;
                default: throw new FormatException("unknown member " + m.Key);
            }
        }
        return d;
    }

    // Built by adding one entry at a time, as the game builds them.
    static Dictionary<string, int> ToIntMap(object v)
    {
        var map = new Dictionary<string, int>();
        foreach (var e in (List<KeyValuePair<string, object>>)v) map.Add(e.Key, checked((int)(long)e.Value));
        return map;
    }

    static Dictionary<string, List<string>> ToListMap(object v)
    {
        var map = new Dictionary<string, List<string>>();
        foreach (var e in (List<KeyValuePair<string, object>>)v) map.Add(e.Key, ToList(e.Value));
        return map;
    }

    static List<string> ToList(object v)
    {
        var list = new List<string>();
        foreach (object item in (List<object>)v) list.Add((string)item);
        return list;
    }

    sealed class Parser
    {
        readonly string s;
        int pos;

        public Parser(string text) { s = text; }

        public void End()
        {
            Space();
            if (pos != s.Length) throw Error("text after the value");
        }

        FormatException Error(string what) { return new FormatException(what + " at character " + pos); }

        void Space()
        {
            while (pos < s.Length && (s[pos] == ' ' || s[pos] == '\t' || s[pos] == '\n' || s[pos] == '\r')) pos++;
        }

        void Expect(char c)
        {
            Space();
            if (pos >= s.Length || s[pos] != c) throw Error("expected '" + c + "'");
            pos++;
        }

        bool Next(char c)
        {
            Space();
            if (pos < s.Length && s[pos] == c) { pos++; return true; }
            return false;
        }

        public object Value()
        {
            Space();
            if (pos >= s.Length) throw Error("unexpected end");
            char c = s[pos];
            if (c == '{') return Object();
            if (c == '[') return Array();
            if (c == '"') return String();
            if (Word("null")) return null;
            if (Word("true")) return true;
            if (Word("false")) return false;
            return Number();
        }

        bool Word(string w)
        {
            if (string.CompareOrdinal(s, pos, w, 0, w.Length) != 0) return false;
            pos += w.Length;
            return true;
        }

        List<KeyValuePair<string, object>> Object()
        {
            Expect('{');
            var members = new List<KeyValuePair<string, object>>();
            if (Next('}')) return members;
            do
            {
                Space();
                string key = String();
                Expect(':');
                members.Add(new KeyValuePair<string, object>(key, Value()));
            } while (Next(','));
            Expect('}');
            return members;
        }

        List<object> Array()
        {
            Expect('[');
            var items = new List<object>();
            if (Next(']')) return items;
            do items.Add(Value()); while (Next(','));
            Expect(']');
            return items;
        }

        string String()
        {
            if (pos >= s.Length || s[pos] != '"') throw Error("expected a string");
            pos++;
            var b = new StringBuilder();
            while (true)
            {
                if (pos >= s.Length) throw Error("unterminated string");
                char c = s[pos++];
                if (c == '"') return b.ToString();
                if (c != '\\') { b.Append(c); continue; }
                if (pos >= s.Length) throw Error("unterminated escape");
                char e = s[pos++];
                switch (e)
                {
                    case '"': b.Append('"'); break;
                    case '\\': b.Append('\\'); break;
                    case '/': b.Append('/'); break;
                    case 'b': b.Append('\b'); break;
                    case 'f': b.Append('\f'); break;
                    case 'n': b.Append('\n'); break;
                    case 'r': b.Append('\r'); break;
                    case 't': b.Append('\t'); break;
                    case 'u':
                        if (pos + 4 > s.Length) throw Error("short \\u escape");
                        b.Append((char)Convert.ToInt32(s.Substring(pos, 4), 16));
                        pos += 4;
                        break;
                    default: throw Error("unknown escape");
                }
            }
        }

        object Number()
        {
            int start = pos;
            if (pos < s.Length && s[pos] == '-') pos++;
            while (pos < s.Length && char.IsDigit(s[pos])) pos++;
            if (start == pos) throw Error("unexpected character");
            return long.Parse(s.Substring(start, pos - start));
        }
    }
}

static class Program
{
    static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "read")
            {
                UserData d;
                using (var f = File.OpenRead(args[1]))
                {
                    var formatter = new BinaryFormatter { Binder = new AnyLibraryBinder() };
                    d = (UserData)formatter.Deserialize(f);
                }
                Console.Out.Write(Json.Write(d) + "\n");
                return 0;
            }
            if (args.Length == 2 && args[0] == "write")
            {
                UserData d = Json.Read(Console.In.ReadToEnd());
                using (var f = File.Create(args[1])) new BinaryFormatter().Serialize(f, d);
                return 0;
            }
            if (args.Length == 1 && args[0] == "sample-large")
            {
                Console.Out.Write(Json.Write(LargeRecord()) + "\n");
                return 0;
            }
            Console.Error.WriteLine("usage: Marrowlark.exe read FILE | write FILE < JSON | sample-large");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    // A long-played record: dictionaries through several resizes, lists
    // through several doublings, long and non-ASCII strings.
    static UserData LargeRecord()
    {
        var d = new UserData
        {
            categoryPoints = new Dictionary<string, int>(),
            categoryRewards = new Dictionary<string, List<string>>(),
            categoriesUnlocked = new List<string>(),
            singleQuestionsCompleted = new List<string>(),
            categoryQuestionsAsked = new Dictionary<string, List<string>>(),
            credits = -1234567, diamonds = int.MaxValue, showRatePopupCounter = -1, supported = true, firstOpen = false,
        };
        for (int i = 0; i < 450; i++) d.categoryPoints.Add("guessing.level" + i, i * 37 - 5000);
        for (int i = 0; i < 120; i++)
        {
            var rewards = new List<string>();
            for (int k = 0; k < i % 7; k++) rewards.Add((k % 3 + 1) + "s-collected");
            d.categoryRewards.Add("chanson.niveau-\u00e9t\u00e9-" + i, rewards);
        }
        for (int i = 0; i < 1030; i++) d.categoriesUnlocked.Add("level." + i);
        d.singleQuestionsCompleted.Add(new string('x', 20000));
        d.singleQuestionsCompleted.Add("\u5c71\u53e3\u767e\u6075 \ud83c\udfa4 \"quoted\" back\\slash\ttab");
        var asked = new List<string>();
        for (int i = 0; i < 300; i++) asked.Add("m-" + i);
        d.categoryQuestionsAsked.Add("mixed.level1", asked);
        d.categoryQuestionsAsked.Add("mixed.level2", new List<string>());
        return d;
    }
}
