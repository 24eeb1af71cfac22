/*
 * Makes sprites and finds what to draw for them: a bitmap sprite gives its texture and a UV
 * rectangle, a vector sprite a raster made for its size bucket. ResolveSoon takes a live raster or
 * a finished job through Ready, or else asks the worker and hands out the nearest size.
 * CollectRasters takes in finished jobs within a byte budget, while FinishRasters waits and takes
 * in all of them. Derived sprites share one picture's rasters and jobs, and a picture with a
 * pending job has to be on the waiting list for these two to find it. Nothing here is locked, so
 * the calls belong on one thread.
 */
#include "engine/render/sprite.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <vector>

#include "engine/core/frame_times.h"
#include "engine/core/log.h"
#include "engine/render/raster_worker.h"
#include "engine/render/recent_rasters.h"
#include "engine/render/svg_size.h"

namespace engine {

struct Sprite::Rasters : std::enable_shared_from_this<Sprite::Rasters> {
  std::string name;
  std::shared_ptr<const std::string> svg;
  float aspect = 1;  // width / height
  // Weak, so this map keeps no texture alive; a slot can be empty or hold a texture that is no
  // longer usable, and readers check for both.
  std::map<int, std::weak_ptr<Texture>> made;
  std::map<int, std::shared_ptr<RasterWorker::Job>> jobs;
  // Buckets Prepare has already dealt with. Never emptied, so a raster dropped later is made again
  // only by Resolve or ResolveSoon.
  std::set<int> prepared;
  int count = 0;
  // One failure at any size stops new rasters from Resolve, ResolveSoon and Prepare for the whole
  // picture; live ones are still served.
  bool failed = false;
  bool listed = false;  // among the sprites waiting for the worker

  void Ask(int bucket, RasterWorker::Urgency urgency);
  // The live raster of `bucket`, taking in the worker's result first when it is there.
  std::shared_ptr<Texture> Ready(int bucket);
  // Takes in finished rasters while `budget` (pixel bytes) lasts.
  void TakeFinished(int64_t& budget);
  std::shared_ptr<Texture> Nearest(int bucket) const;
  std::shared_ptr<Texture> MakeHere(int bucket);
  void Failed(const std::string& why);
};

namespace {

int64_t g_standIns = 0;

// Pixel bytes of finished rasters taken in by one frame's CollectRasters: a burst of new art (a scene's)
// is uploaded over a few frames rather than all in one.
constexpr int64_t kUploadBytesPerFrame = 8ll << 20;

// Sprites with a raster on the worker, so finished ones are taken in even when nothing asks again.
std::vector<std::weak_ptr<Sprite::Rasters>>& waiting() {
  static std::vector<std::weak_ptr<Sprite::Rasters>> w;
  return w;
}

// The raster height of a bucket, keeping the width within the texture limit too.
int RasterHeight(int bucket, float aspect) {
  int height = Sprite::BucketHeight(bucket);
  // With aspect 4, bucket 48 would be 4096 px high and 16384 px wide, so the height becomes 4096 /
  // 4 = 1024. The floor of 1 keeps an extremely wide picture from getting height 0.
  if (height * aspect > Sprite::kMaxRasterSide) height = std::max(1, int(Sprite::kMaxRasterSide / aspect));
  return height;
}

void TakeFinishedRasters(int64_t budget) {
  // The budget is captured by reference, so the pictures on the list all draw on the same one.
  // `listed` changes together with the removal, so that a later Ask can list the picture again.
  std::erase_if(waiting(), [&budget](const std::weak_ptr<Sprite::Rasters>& weak) {
    std::shared_ptr<Sprite::Rasters> r = weak.lock();
    if (!r) return true;
    r->TakeFinished(budget);
    r->listed = !r->jobs.empty();
    return !r->listed;
  });
}

double Since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

// Callers first make sure the bucket has no job, since the assignment would replace it. The flag
// keeps a picture with several jobs on the list only once.
void Sprite::Rasters::Ask(int bucket, RasterWorker::Urgency urgency) {
  jobs[bucket] = RasterWorker::Request(svg, RasterHeight(bucket, aspect), urgency);
  if (!listed) waiting().push_back(shared_from_this());
  listed = true;
}

void Sprite::Rasters::Failed(const std::string& why) {
  if (!failed) LogError("Sprite: the SVG ", name, " does not rasterise: ", why);
  failed = true;
}

std::shared_ptr<Texture> Sprite::Rasters::Ready(int bucket) {
  auto& slot = made[bucket];
  std::shared_ptr<Texture> raster = slot.lock();
  if (raster && raster->usable()) return raster;
  auto job = jobs.find(bucket);
  if (job == jobs.end() || !job->second->done()) return nullptr;
  // The job leaves the map before its result is looked at, so a failed one is not taken in again.
  std::shared_ptr<RasterWorker::Job> finished = std::move(job->second);
  jobs.erase(job);
  if (!finished->image) {
    Failed(finished->error);
    return nullptr;
  }
  raster = Texture::FromImage(std::move(*finished->image));
  if (raster) raster->SetOpaque(finished->opaque);
  slot = raster;
  ++count;
  // The slot is only weak: without this the raster would die as soon as a caller such as
  // TakeFinished lets go of it.
  RecentRasters::Keep(raster);
  return raster;
}

void Sprite::Rasters::TakeFinished(int64_t& budget) {
  // Ready erases from `jobs`, so the buckets are gathered first rather than changing the map while
  // walking it.
  std::vector<int> finished;
  for (const auto& [bucket, job] : jobs)
    if (job->done()) finished.push_back(bucket);
  for (int bucket : finished) {
    // Checked before each raster, so the last one may overshoot: two of 1024 × 1024 (4 MiB each)
    // use up a frame's 8 MiB, but one of 4096 × 4096 (64 MiB) is still taken in whole while
    // anything is left.
    if (budget <= 0) return;
    if (std::shared_ptr<Texture> t = Ready(bucket)) budget -= int64_t(t->width()) * t->height() * 4;
  }
}

// For bucket 30, a raster in bucket 28 scores 4 and one in 32 scores 3, so 32 wins; one in 29
// scores 2 and beats both. Null when no raster is live.
std::shared_ptr<Texture> Sprite::Rasters::Nearest(int bucket) const {
  std::shared_ptr<Texture> best;
  int bestDistance = 0;
  for (const auto& [b, weak] : made) {
    std::shared_ptr<Texture> t = weak.lock();
    if (!t || !t->usable()) continue;
    // On a tie the larger one: it only loses detail, never sharpness.
    const int distance = 2 * std::abs(b - bucket) - (b > bucket ? 1 : 0);
    if (!best || distance < bestDistance) best = std::move(t), bestDistance = distance;
  }
  return best;
}

std::shared_ptr<Texture> Sprite::Rasters::MakeHere(int bucket) {
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  std::optional<Image> image = RasterWorker::RasteriseNow(*svg, RasterHeight(bucket, aspect), error);
  FrameTimes::AddMainThreadRaster(Since(started));
  if (!image) {
    Failed(error);
    return nullptr;
  }
  // Has to be read before the pixels are moved into the texture; a worker's job brings this flag
  // along.
  const bool opaque = IsOpaque(*image);
  std::shared_ptr<Texture> raster = Texture::FromImage(std::move(*image));
  if (raster) raster->SetOpaque(opaque);
  made[bucket] = raster;
  ++count;
  return raster;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::optional<RectF> rect,
                                       Vec2 pivot, float pixelsPerUnit) {
  // Written as a negation so that NaN is refused too.
  if (!texture || !(pixelsPerUnit > 0)) {
    LogError("Sprite::Create: needs a texture and pixelsPerUnit > 0 (got ", pixelsPerUnit, ")");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->rect_ = rect.value_or(RectF{0, 0, float(texture->width()), float(texture->height())});
  s->texture_ = std::move(texture);
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svgText, std::string name, Vec2 pivot) {
  std::optional<Vec2> declared = SvgDeclaredSize(svgText);
  if (!declared) {
    LogError("Sprite::FromSvg: ", name, " has no <svg> element with a viewBox or a width and height");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = std::move(name);
  s->rasters_ = std::make_shared<Rasters>();
  s->rasters_->name = s->name_;
  s->rasters_->svg = std::make_shared<const std::string>(std::move(svgText));
  s->rasters_->aspect = declared->x / declared->y;
  s->rect_ = {0, 0, declared->x, declared->y};
  s->pivot_ = pivot;
  return s;
}

std::shared_ptr<Sprite> Sprite::Derive(const Sprite& source, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
  if (!(pixelsPerUnit > 0)) {
    LogError("Sprite::Derive: ", source.name_, " needs pixelsPerUnit > 0 (got ", pixelsPerUnit, ")");
    return nullptr;
  }
  std::shared_ptr<Sprite> s(new Sprite());
  s->name_ = source.name_;
  s->texture_ = source.texture_;
  s->rasters_ = source.rasters_;  // the same picture: its rasters serve both
  s->rect_ = source.rect_;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  // Margins cannot be negative nor overlap: each pair is cut to fit the rect.
  border = glm::max(border, Vec4(0));
  auto fit = [](float& a, float& b, float room) {
    if (a + b > room && a + b > 0) {
      const float k = room / (a + b);
      a *= k, b *= k;
    }
  };
  // Left 60 and right 60 on a rect 100 wide are scaled by 100 / 120, which leaves 50 each and no
  // middle.
  fit(border.x, border.z, s->rect_.width);
  fit(border.y, border.w, s->rect_.height);
  s->border_ = border;
  return s;
}

int Sprite::SizeBucket(float pixelHeight) {
  // NaN and infinity count as 1 px; the clamp keeps buckets within 0..48.
  float h = std::isfinite(pixelHeight) ? std::clamp(pixelHeight, 1.0f, float(kMaxRasterSide)) : 1.0f;
  // 180 px gives 4 × log2(180) = 29.97, so bucket 30, whose height is 2^7.5 = 181.02 rounded up to
  // 182. The small subtraction keeps rounding noise from pushing an exact step one bucket up.
  return static_cast<int>(std::ceil(4.0 * std::log2(double(h)) - 1e-6));
}

int Sprite::BucketHeight(int bucket) {
  return std::min(kMaxRasterSide, static_cast<int>(std::ceil(std::exp2(bucket / 4.0) - 1e-6)));
}

int Sprite::rasterCount() const {
  return rasters_ ? rasters_->count : 0;
}

Sprite::Source Sprite::Resolve(float pixelHeight) const {
  // Pixels become fractions of the texture: rect {64, 0, 32, 32} in a 128 × 64 texture gives UV
  // {0.5, 0, 0.25, 0.5}.
  if (!isVector())
    return {texture_,
            {rect_.x / texture_->width(), rect_.y / texture_->height(), rect_.width / texture_->width(),
             rect_.height / texture_->height()}};
  const int bucket = SizeBucket(pixelHeight);
  std::shared_ptr<Texture> raster = rasters_->Ready(bucket);
  if (!raster && !rasters_->failed) raster = rasters_->MakeHere(bucket);
  RecentRasters::Keep(raster);
  return {raster, {0, 0, 1, 1}};
}

Sprite::Source Sprite::ResolveSoon(float pixelHeight) const {
  if (!isVector()) return Resolve(pixelHeight);
  const int bucket = SizeBucket(pixelHeight);
  if (std::shared_ptr<Texture> raster = rasters_->Ready(bucket)) {
    RecentRasters::Keep(raster);
    return {raster, {0, 0, 1, 1}};
  }
  if (rasters_->failed) return {};
  if (auto job = rasters_->jobs.find(bucket); job != rasters_->jobs.end()) {
    RasterWorker::Hurry(job->second);
  } else {
    rasters_->Ask(bucket, RasterWorker::Urgency::Drawn);
  }
  // Counted even when no other size is live and the texture is null.
  ++g_standIns;
  return {rasters_->Nearest(bucket), {0, 0, 1, 1}, false};
}

void Sprite::Prepare(float pixelHeight) const {
  if (!isVector() || rasters_->failed) return;
  const int bucket = SizeBucket(pixelHeight);
  // The bucket is marked even if a job or live raster already covers it, so later calls for that
  // size end here.
  if (!rasters_->prepared.insert(bucket).second || rasters_->jobs.count(bucket)) return;
  if (std::shared_ptr<Texture> live = rasters_->made[bucket].lock(); live && live->usable()) return;
  rasters_->Ask(bucket, RasterWorker::Urgency::Prepared);
}

void Sprite::CollectRasters() {
  TakeFinishedRasters(kUploadBytesPerFrame);
}

void Sprite::FinishRasters() {
  // Ask lists every picture it gives a job, so an empty list means there is no result to wait for.
  if (waiting().empty()) return;
  const auto started = std::chrono::steady_clock::now();
  RasterWorker::WaitIdle();
  FrameTimes::AddMainThreadRaster(Since(started));
  TakeFinishedRasters(std::numeric_limits<int64_t>::max());
}

int64_t Sprite::standIns() {
  return g_standIns;
}

const Image* Sprite::ReadPixels(float pixelHeight) const {
  if (!isVector()) {
    if (!pixelsFailed_)
      LogError("Sprite::ReadPixels: ", name_, " is a bitmap sprite; its pixels are not kept");
    pixelsFailed_ = true;
    return nullptr;
  }
  const int bucket = SizeBucket(pixelHeight);
  // This image belongs to the one sprite and is rasterised apart from the textures, whose pixels
  // were moved away when they were made.
  if (pixelsBucket_ == bucket && pixels_) return &*pixels_;
  const auto started = std::chrono::steady_clock::now();
  std::string error;
  std::optional<Image> image =
      RasterWorker::RasteriseNow(*rasters_->svg, RasterHeight(bucket, rasters_->aspect), error);
  FrameTimes::AddMainThreadRaster(Since(started));
  if (!image) {
    if (!pixelsFailed_) LogError("Sprite::ReadPixels: the SVG ", name_, " does not rasterise: ", error);
    pixelsFailed_ = true;
    return nullptr;
  }
  pixelsBucket_ = bucket;
  pixels_ = std::move(image);
  return &*pixels_;
}

}  // namespace engine
