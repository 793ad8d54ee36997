// The small acts that the story's tables are written in: a sound of the installation's sound
// folder, a picture put on the scene panel from one of the three roots, pending events let run,
// a scene gone to, a music started. Stopping the music is stop_music (engine/scene_questions.h),
// a wait is attente (engine/sound.h).
#pragma once

#include <cstdint>
#include <string_view>

namespace orv {

// The sound `name` of the installation folder ("sound\\ring.wav") played with the sound flags: 0
// the caller waits for its end, 1 asynchronous, 3 asynchronous without the default sound, 9 and
// 11 looping.
void sound(std::string_view name, int flags);

// The folders a picture of the tables is named from.
enum class From : uint8_t { Place, Install, Disc };
// The picture `name` of that folder on the scene panel Plan(1) at once, without reading a scene;
// it is painted when events next run. A picture that cannot be loaded leaves the panel as it is.
void show_picture(From root, std::string_view name);

// The events pending handled `times` times over.
void let_events_run(int times = 1);

// The scene `descriptor` (a file name with its extension) of the current place read and shown.
void go_to_scene(std::string_view descriptor);

// The music `name` of the installation's sound folder started from its beginning; music_path
// keeps it.
void start_music(std::string_view name);

}  // namespace orv
