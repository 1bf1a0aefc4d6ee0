! The same reads as bench_formatted_input.cpp, done by the Fortran run-time's formatted READ,
! so that one benchmark run shows both side by side. Each routine opens the file, reads it
! with the layout the C++ side uses, closes it and returns the sum of what it read (so that
! nothing is optimised away), or -1 when a read failed.
module formatted_input_twin
  use iso_c_binding
  implicit none
contains

  function fortran_path(path) result(name)
    character(kind=c_char), intent(in) :: path(*)
    character(len=:), allocatable :: name
    integer :: n
    n = 0
    do while (path(n + 1) /= c_null_char)
      n = n + 1
    end do
    allocate(character(len=n) :: name)
    name = transfer(path(1:n), name)
  end function

  ! 10F8.0 lines: n values in one read.
  function twin_read_10f8(path, n) bind(C, name="twin_read_10f8") result(total)
    character(kind=c_char), intent(in) :: path(*)
    integer(c_int), value :: n
    real(c_double) :: total
    real, allocatable :: y(:)
    integer :: i, ios
    allocate(y(n))
    open(unit=21, file=fortran_path(path), status='old', action='read', iostat=ios)
    if (ios /= 0) then
      total = -1
      return
    end if
    read(21, '(10F8.0)', iostat=ios) (y(i), i = 1, n)
    close(21)
    total = -1
    if (ios == 0) total = sum(real(y, c_double))
  end function

  ! 10(F2.0,F6.0) lines: n pairs (cells, counts) in one read.
  function twin_read_pairs(path, n) bind(C, name="twin_read_pairs") result(total)
    character(kind=c_char), intent(in) :: path(*)
    integer(c_int), value :: n
    real(c_double) :: total
    real, allocatable :: cells(:), counts(:)
    integer :: i, ios
    allocate(cells(n), counts(n))
    open(unit=22, file=fortran_path(path), status='old', action='read', iostat=ios)
    if (ios /= 0) then
      total = -1
      return
    end if
    read(22, '(10(F2.0,F6.0))', iostat=ios) (cells(i), counts(i), i = 1, n)
    close(22)
    total = -1
    if (ios == 0) total = sum(real(cells, c_double)) + sum(real(counts, c_double))
  end function

  ! x y sigma lines: one free-format read of three reals a line.
  function twin_read_xys(path, n) bind(C, name="twin_read_xys") result(total)
    character(kind=c_char), intent(in) :: path(*)
    integer(c_int), value :: n
    real(c_double) :: total
    real, allocatable :: x(:), y(:), s(:)
    integer :: i, ios
    allocate(x(n), y(n), s(n))
    open(unit=23, file=fortran_path(path), status='old', action='read', iostat=ios)
    if (ios /= 0) then
      total = -1
      return
    end if
    total = 0
    do i = 1, n
      read(23, *, iostat=ios) x(i), y(i), s(i)
      if (ios /= 0) then
        total = -1
        exit
      end if
    end do
    close(23)
    if (total == 0) total = sum(real(x, c_double)) + sum(real(y, c_double)) + sum(real(s, c_double))
  end function

end module
