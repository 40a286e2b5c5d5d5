// The stage data file's and the settings file's classes as the platform's
// binary formatter stores them, built as the library "client", so another
// implementation of the format reads what the client writes and writes what
// the client must read.
//
//   mono stored_files.exe stage-copy IN OUT      read a stage file whole, write it again
//   mono stored_files.exe stage-make OUT         write a small stage table
//   mono stored_files.exe settings-copy IN OUT   the same for the settings file
//   mono stored_files.exe settings-make OUT
//
// A file that does not read exits 1 with the reason on stderr.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class data_struct<K, V> {
  private Dictionary<K, V> items_ = new Dictionary<K, V>();
  private List<K> index_list_ = new List<K>();

  public void add(K key, V item) {
    if (!items_.ContainsKey(key)) index_list_.Add(key);
    items_[key] = item;
  }
}

public class encrypt_obj_enum {
  public enum encrypt_type { BASE64 = 0, STRONG = 1 }
}

// The holders keep their value as the base64 of its decimal text with a fixed suffix.
[Serializable]
public abstract class encrypt_obj_abstract<T> {
  private const string STR_ADD = "q7Vx#2mK";
  private string str_encrypt_;
  private encrypt_obj_enum.encrypt_type helper_type_ = encrypt_obj_enum.encrypt_type.BASE64;

  protected void set_text(string in_text) {
    str_encrypt_ = Convert.ToBase64String(Encoding.UTF8.GetBytes(in_text + STR_ADD));
  }
}

[Serializable]
public class encrypt_obj_int : encrypt_obj_abstract<int> {
  public encrypt_obj_int(int in_value) { set_text(in_value.ToString()); }
}

[Serializable]
public class encrypt_obj_long : encrypt_obj_abstract<long> {
  public encrypt_obj_long(long in_value) { set_text(in_value.ToString()); }
}

[Serializable]
public class encrypt_obj_num : encrypt_obj_abstract<float> {
  public encrypt_obj_num(float in_value) {
    set_text(in_value.ToString(System.Globalization.CultureInfo.InvariantCulture));
  }
}

namespace ns_unit {
  public class unit_enum {
    public enum unit_type { NONE = -1, HERO = 0, SOLDIER = 1, GAME_OBJ = 2, MONSTER = 3, BIG_MONSTER = 4, TOWER = 5 }
  }

  [Serializable]
  public class unit_index_data {
    public unit_enum.unit_type type_ = unit_enum.unit_type.NONE;
    public int index_ = -1;
  }
}

namespace ns_tutorial {
  public class tutorial_enum {
    public enum index { NONE = -1 }
  }
}

namespace ns_story {
  public class story_enum {
    public enum index { NONE = -1 }
  }
}

namespace ns_reward {
  [Serializable]
  public class reward_data {
    public encrypt_obj_int type_e_;
    public encrypt_obj_int index_e_;
    public encrypt_obj_long value_e_;
  }
}

namespace ns_pvp {
  public class pvp_enum {
    public enum battle_result { LOSE = 0, WIN = 1 }
  }
}

public class lang_enum {
  public enum lang_type { NONE = -1, ENG = 0, KR = 1 }
}

public class game_info_mgr {
  [Serializable]
  public class saved_data {
    public string uid;
    public string platform_id;
    public string nickname;
    public bool use_sound_bgm = true;
    public bool use_sound_effect = true;
    public ns_pvp.pvp_enum.battle_result pvp_basic_result_reserved;
    public ns_pvp.pvp_enum.battle_result guild_battle_result_reserved;
    public lang_enum.lang_type lang_type = lang_enum.lang_type.NONE;
    public int guild_board_count;
  }
}

namespace map {
  public class map_enum {
    public enum stage_type { NORMAL = 0, DUNGEON = 1, DARK_EYE = 2, INFINITY_TOWER = 3, HOLLY = 4, ETC2 = 5 }
    public enum battle_type { DEFENSE = 0, OFFENSE = 1, VS = 2 }
  }

  [Serializable]
  public class stage_unit_data {
    public ns_unit.unit_index_data data_ = new ns_unit.unit_index_data();
    public int stage_lv_ = -1;
    public int count_min_ = -1;
    public int count_max_ = -1;
    public int lv_start_ = -1;
    public int lv_add_ = -1;
    public ns_unit.unit_enum.unit_type tower_unit_type_ = ns_unit.unit_enum.unit_type.NONE;
    public int tower_unit_index_ = -1;
    public int tower_floor_ = -1;
  }

  [Serializable]
  public class stage_reward_data {
    public encrypt_obj_int list_index_e_;
    public ns_reward.reward_data reward_data_;
    public encrypt_obj_int stage_lv_e_;
    public encrypt_obj_int appear_type_e_;
  }

  [Serializable]
  public class stage_guild_data {
    public encrypt_obj_int reward_type_e_, reward_index_e_, reward_value_e_;
    public encrypt_obj_int mining_reward_type_e_, mining_reward_index_e_, mining_reward_value_e_;
    public encrypt_obj_int mining_2_reward_type_e_, mining_2_reward_index_e_, mining_2_reward_value_e_;
    public encrypt_obj_int mining_3_reward_type_e_, mining_3_reward_index_e_, mining_3_reward_value_e_;
    public encrypt_obj_int mining_4_reward_type_e_, mining_4_reward_index_e_, mining_4_reward_value_e_;
    public encrypt_obj_int mining_5_reward_type_e_, mining_5_reward_index_e_, mining_5_reward_value_e_;
    public encrypt_obj_int buff_stat_index_e_;
    public encrypt_obj_num buff_stat_value_e_;
  }

  [Serializable]
  public class stage_data {
    public int index_;
    public string name_lang_ = "";
    public string str_stage_ = "";
    [NonSerialized] public string name_ = "";
    public map_enum.stage_type stage_type_ = map_enum.stage_type.NORMAL;
    public int stage_sub_type_ = -1;
    public map_enum.battle_type battle_type_ = map_enum.battle_type.DEFENSE;
    public int max_lv_ = 1;
    public int enemy_count_start_, enemy_count_add_, enemy_count_max_;
    public int enemy_lv_start_, enemy_lv_add_, enemy_lv_start_11_, enemy_lv_add_11_;
    public data_struct<int, stage_unit_data> enemy_items_ = new data_struct<int, stage_unit_data>();
    public data_struct<int, stage_reward_data> reward_items_ = new data_struct<int, stage_reward_data>();
    public stage_guild_data guild_data_ = new stage_guild_data();
    public List<int> stage_index_prev_list_ = new List<int>();
    public List<int> stage_index_next_list_ = new List<int>();
    public float pos_x_, pos_y_;
    public ns_tutorial.tutorial_enum.index story_event_index_ = ns_tutorial.tutorial_enum.index.NONE;
    public ns_story.story_enum.index story_toon_index_ = ns_story.story_enum.index.NONE;
  }

  public class stage_data_mgr {
    [Serializable]
    public class save_data {
      public data_struct<int, stage_data> items = new data_struct<int, stage_data>();
    }
  }
}

public static class stored_files {
  static BinaryFormatter formatter() {
    var out_formatter = new BinaryFormatter();
    out_formatter.AssemblyFormat = FormatterAssemblyStyle.Simple;
    return out_formatter;
  }

  static byte[] to_bytes(object in_obj) {
    using (var stream = new MemoryStream()) {
      formatter().Serialize(stream, in_obj);
      return stream.ToArray();
    }
  }

  // One whole object of type T, or an exception.
  static T from_bytes<T>(byte[] in_bytes) {
    using (var stream = new MemoryStream(in_bytes)) {
      object read = formatter().Deserialize(stream);
      if (stream.Position != stream.Length) throw new InvalidDataException("bytes after the stream's end");
      if (!(read is T)) throw new InvalidDataException("the root is " + (read == null ? "null" : read.GetType().FullName));
      return (T)read;
    }
  }

  static encrypt_obj_int holder(int in_value) { return new encrypt_obj_int(in_value); }

  static map.stage_data_mgr.save_data sample_stages() {
    var table = new map.stage_data_mgr.save_data();
    var first = new map.stage_data();
    first.index_ = 0;
    first.name_lang_ = "CHAPTER1";
    first.max_lv_ = 15;
    first.enemy_count_start_ = 3;
    first.enemy_count_add_ = 2;
    first.enemy_count_max_ = 10;
    first.enemy_lv_start_ = 5;
    first.enemy_lv_add_ = 2;
    first.enemy_lv_start_11_ = 40;
    first.enemy_lv_add_11_ = 3;
    var enemy = new map.stage_unit_data();
    enemy.data_.type_ = ns_unit.unit_enum.unit_type.MONSTER;
    enemy.data_.index_ = 7;
    enemy.stage_lv_ = 1;
    first.enemy_items_.add(0, enemy);
    var reward = new map.stage_reward_data();
    reward.list_index_e_ = holder(0);
    reward.reward_data_ = new ns_reward.reward_data();
    reward.reward_data_.type_e_ = holder(0);
    reward.reward_data_.index_e_ = holder(0);
    reward.reward_data_.value_e_ = new encrypt_obj_long(5000000000L);
    reward.stage_lv_e_ = holder(3);
    reward.appear_type_e_ = holder(0);
    first.reward_items_.add(0, reward);
    first.guild_data_.reward_type_e_ = holder(0);
    first.guild_data_.reward_index_e_ = holder(0);
    first.guild_data_.reward_value_e_ = holder(3000);
    first.guild_data_.buff_stat_value_e_ = new encrypt_obj_num(0.05f);
    first.stage_index_next_list_.Add(1);
    first.pos_x_ = 120.5f;
    first.pos_y_ = -40f;
    table.items.add(0, first);

    var second = new map.stage_data();
    second.index_ = 1;
    second.name_lang_ = "CHAPTER12";
    second.str_stage_ = "1-2";
    second.stage_type_ = map.map_enum.stage_type.DUNGEON;
    second.stage_sub_type_ = 6;
    second.battle_type_ = map.map_enum.battle_type.VS;
    second.guild_data_ = null;
    second.stage_index_prev_list_.Add(0);
    second.story_event_index_ = (ns_tutorial.tutorial_enum.index)4;
    second.story_toon_index_ = (ns_story.story_enum.index)2;
    table.items.add(1, second);
    return table;
  }

  static game_info_mgr.saved_data sample_settings() {
    var record = new game_info_mgr.saved_data();
    record.uid = "1000000000000001";
    record.platform_id = "";
    record.nickname = "라온";
    record.use_sound_bgm = false;
    record.use_sound_effect = true;
    record.pvp_basic_result_reserved = ns_pvp.pvp_enum.battle_result.WIN;
    record.guild_battle_result_reserved = ns_pvp.pvp_enum.battle_result.LOSE;
    record.lang_type = lang_enum.lang_type.KR;
    record.guild_board_count = 12;
    return record;
  }

  // The settings file is a serialised byte array holding the serialised record.
  static byte[] settings_file(game_info_mgr.saved_data in_record) { return to_bytes(to_bytes(in_record)); }

  static game_info_mgr.saved_data read_settings(byte[] in_file) {
    return from_bytes<game_info_mgr.saved_data>(from_bytes<byte[]>(in_file));
  }

  public static int Main(string[] args) {
    try {
      string command = args.Length > 0 ? args[0] : "";
      if (command == "stage-copy" && args.Length == 3)
        File.WriteAllBytes(args[2], to_bytes(from_bytes<map.stage_data_mgr.save_data>(File.ReadAllBytes(args[1]))));
      else if (command == "stage-make" && args.Length == 2)
        File.WriteAllBytes(args[1], to_bytes(sample_stages()));
      else if (command == "settings-copy" && args.Length == 3)
        File.WriteAllBytes(args[2], settings_file(read_settings(File.ReadAllBytes(args[1]))));
      else if (command == "settings-make" && args.Length == 2)
        File.WriteAllBytes(args[1], settings_file(sample_settings()));
      else {
        Console.Error.WriteLine("usage: stored_files.exe stage-copy IN OUT | stage-make OUT | settings-copy IN OUT | settings-make OUT");
        return 2;
      }
      return 0;
    } catch (Exception e) {
      Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
      return 1;
    }
  }
}
